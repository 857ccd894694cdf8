#include "support/FixedClock.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"

#include "pelquin/core/Random.h"

#include <QScrollBar>
#include <QTest>

namespace {

using pelquin::EncodeMoment;

class AddStrings : public MainWindowFixture
{
protected:
    // Each click comes two seconds after the previous one, so the guard lets it through.
    void ClickAddStrings()
    {
        clock.advanceSeconds(2);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }
    void Select(const char *entry)
    {
        form().cmbDateStuff->setCurrentIndex(
            form().cmbDateStuff->findText(QString::fromLatin1(entry)));
    }
    QString Line(int row) { return form().StringGrid1->Cell(0, row); }

    FixedClock clock{EncodeMoment({2009, 5, 21, 13, 45, 30, 250})};
    ModalWatcher notices;
};

TEST_F(AddStrings, withNothingSelectedAClickAddsNoRowAndDrawsNothing)
{
    pelquin::RandSeed(3);
    const int undisturbed = pelquin::Random(1'000'000);
    pelquin::RandSeed(3);
    ClickAddStrings();
    EXPECT_EQ(form().StringGrid1->RowCount(), 2);
    EXPECT_EQ(clock.reads(), 1) << "only the click guard reads the clock";
    EXPECT_EQ(pelquin::Random(1'000'000), undisturbed);
    EXPECT_TRUE(notices.seen().empty());
}

TEST_F(AddStrings, linesAreAppendedFromRowTwoOnePerClick)
{
    Select("weeks this year");
    ClickAddStrings();
    Select("this week number");
    ClickAddStrings();
    ClickAddStrings();
    Select("dupe string");
    ClickAddStrings();

    pelquin::TStringGrid *grid = form().StringGrid1;
    ASSERT_EQ(grid->RowCount(), 6);
    EXPECT_TRUE(Line(0).isEmpty());
    EXPECT_TRUE(Line(1).isEmpty());
    EXPECT_EQ(Line(2), QStringLiteral("weeks this year = 53"));
    EXPECT_EQ(Line(3), QStringLiteral("this is week #21"));
    EXPECT_EQ(Line(4), QStringLiteral("this is week #21"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^A{1,15}$")).match(Line(5)).hasMatch());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_TRUE(notices.seen().empty());
}

TEST_F(AddStrings, theClockIsReadAfterTheRowIsAdded)
{
    std::vector<int> rowsWhenRead;
    {
        const ScopedSource<pelquin::NowSource, pelquin::SetNowSource> clock([&] {
            rowsWhenRead.push_back(form().StringGrid1->RowCount());
            return EncodeMoment({2009, 5, 21, 0, 0, 0, 0});
        });
        Select("milliseconds today");
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }
    EXPECT_EQ(rowsWhenRead, (std::vector<int>{2, 3})) << "the guard's reading, then the line's";
    EXPECT_EQ(Line(2), QStringLiteral("milliseconds today: 0"));
}

TEST_F(AddStrings, checkboxStatusFollowsTheCheckBoxAtClickTime)
{
    Select("checkbox status");
    ClickAddStrings();
    QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form().CheckBox1->isChecked());
    ClickAddStrings();
    EXPECT_EQ(Line(2), QStringLiteral("NOT checked"));
    EXPECT_EQ(Line(3), QStringLiteral("checked"));
}

TEST_F(AddStrings, overflowingRowsShowAScrollBarButNothingScrollsByItself)
{
    Select("random from");
    QScrollBar *bar = form().StringGrid1->verticalScrollBar();
    for (int i = 0; i < 20; ++i)
        ClickAddStrings();
    EXPECT_EQ(form().StringGrid1->RowCount(), 22);
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(form().StringGrid1->Row(), 1);
    SaveScreenshot(form(), QStringLiteral("main-window-with-lines"));
}

} // namespace
