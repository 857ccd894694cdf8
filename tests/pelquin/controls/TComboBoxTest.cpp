/*
 * Checks that typing in a combo box selects the entry beginning with the typed letters, both
 * closed and with its list open, and that the list's rows take the item height. The TypeAhead
 * fixture fills the box and replaces the kit's clock with nowMs, which Type moves forward before
 * each key. Pauses between keys are therefore exact and cost no real time.
 */
#include "support/RowName.h"
#include "support/ScopedSource.h"

#include "pelquin/controls/TComboBox.h"
#include "pelquin/core/KitClock_p.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

namespace {

class TypeAhead : public testing::Test
{
protected:
    void SetUp() override
    {
        // The rows below name entries by their index here, 0 to 6. Two entries begin with d, at 0
        // and 5, so that a longer prefix can tell them apart.
        combo.addItems({QStringLiteral("days this year"), QStringLiteral("weeks this year"),
                        QStringLiteral("this week number"), QStringLiteral("milliseconds today"),
                        QStringLiteral("random from"), QStringLiteral("dupe string"),
                        QStringLiteral("checkbox status")});
        // Adding items to an empty combo box selects the first one, so the selection is cleared.
        combo.setCurrentIndex(-1);
        combo.show();
        combo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }

    // Types each character, waiting the given milliseconds before it, into the closed combo box
    // or into its open list.
    void Type(const std::vector<std::pair<char, qint64>> &keys, QWidget *target)
    {
        for (const auto &[character, pauseMs] : keys) {
            nowMs += pauseMs;
            QTest::keyClicks(target, QString(QLatin1Char(character)));
        }
    }

    void Open()
    {
        combo.showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.view()->window()));
    }

    // Declared before the clock that reads it, and both before the combo box, so they are there
    // for as long as it lives.
    qint64 nowMs = 10'000;
    const ScopedSource<pelquin::KitMillisecondsSource, pelquin::SetKitMillisecondsSource> clock{
        [this] { return nowMs; }};
    pelquin::TComboBox combo;
};

struct Typing
{
    const char *what;
    std::vector<std::pair<char, qint64>> keys;
    int selected;
    friend void PrintTo(const Typing &row, std::ostream *out) { *out << row.what; }
};

class TypeAheadRow : public TypeAhead, public testing::WithParamInterface<Typing>
{
};

TEST_P(TypeAheadRow, selectsTheFirstEntryBeginningWithWhatWasTyped)
{
    const Typing &c = GetParam();
    combo.setCurrentIndex(-1);
    Type(c.keys, &combo);
    EXPECT_EQ(combo.currentIndex(), c.selected) << "closed";

    // Open, the same keys highlight the same entry; Enter picks it, Esc keeps the selection.
    for (const Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
        // Entry 6 is the selection that Esc has to leave in place.
        combo.setCurrentIndex(6);
        Open();
        // Ten seconds pass so that the letters typed in the round before no longer count as a
        // prefix.
        nowMs += 10'000;
        Type(c.keys, combo.view());
        // Read before the closing key, while the list is still open.
        const int highlighted = combo.view()->currentIndex().row();
        EXPECT_EQ(highlighted, c.selected) << "open";
        QTest::keyClick(combo.view(), close);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !combo.view()->isVisible(); }));
        EXPECT_EQ(combo.currentIndex(), close == Qt::Key_Return ? highlighted : 6);
    }
}

// The pause is measured from the previous key: t, h and i come at 0, 499 and 998 ms and still form
// "thi", entry 2. At exactly 500 ms the prefix is dropped, so d then c searches for "c" and finds
// entry 6. An unmatched "wx" stays on entry 1, which w had selected.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeAheadRow,
    testing::Values(Typing{"one letter", {{'w', 0}}, 1},
                    Typing{"letter case ignored", {{'R', 0}}, 4},
                    Typing{"first of two entries with that letter", {{'d', 0}}, 0},
                    Typing{"a longer prefix picks the later one", {{'d', 0}, {'u', 100}}, 5},
                    Typing{"quick keys extend the prefix", {{'t', 0}, {'h', 499}, {'i', 499}}, 2},
                    Typing{"a pause of 500 ms starts anew", {{'d', 0}, {'c', 500}}, 6},
                    Typing{"a long pause starts anew", {{'w', 0}, {'m', 5000}}, 3},
                    Typing{"no match leaves the selection", {{'w', 0}, {'x', 10}}, 1}),
    support::RowNamed());

TEST_F(TypeAhead, openListEntriesHaveTheItemHeight)
{
    combo.setItemHeight(13);
    Open();
    for (int row = 0; row < combo.count(); ++row)
        EXPECT_EQ(combo.view()->visualRect(combo.model()->index(row, 0)).height(), 13) << row;
    combo.hidePopup();
}

} // namespace
