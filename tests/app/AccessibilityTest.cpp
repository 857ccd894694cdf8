#include "support/FixedClock.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTableInterface>
#include <QTest>

#include <map>

namespace {

using ScreenReaders = MainWindowFixture;

// Every accessible object under the window, by the widget it stands for.
void Collect(QAccessibleInterface *node, std::map<QObject *, QAccessibleInterface *> &found)
{
    if (!node)
        return;
    found[node->object()] = node;
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), found);
}

TEST_F(ScreenReaders, reachEveryControlByNameWithItsHintAsDescription)
{
    std::map<QObject *, QAccessibleInterface *> found;
    Collect(QAccessible::queryAccessibleInterface(&form()), found);

    const struct
    {
        QWidget *control;
        const char *name;
    } controls[] = {
        {form().Button1, "Add Strings"},
        {form().CheckBox1, "A nifty but useless checkbox"},
        {form().cmbDateStuff, "Date function"},
        {form().ProgressBar1, "Progress"},
        {form().TrackBar1, "Progress control"},
        {form().Button2, "Task Dialog"},
        {form().LabeledEdit1, "asdfasdadsf"},
        {form().StringGrid1, "Lines"},
        {form().LinkLabel1, "click to launch tolvane Concepts"},
        {form().Label1, "Label1"},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(found.count(c.control)) << c.name << " is not reachable";
        QAccessibleInterface *node = found.at(c.control);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(node->text(QAccessible::Description), c.control->property("Hint").toString());
    }
}

TEST_F(ScreenReaders, readTheLinesOfTheGrid)
{
    FixedClock clock(core::EncodeMoment({2009, 5, 21, 12, 0, 0, 0}));
    form().cmbDateStuff->setCurrentIndex(1);
    QTest::mouseClick(form().Button1, Qt::LeftButton);

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(form().StringGrid1);
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 1);
    QAccessibleInterface *cell = table->cellAt(2, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("weeks this year = 53"));
    EXPECT_EQ(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell)
        << "a reader's pointer over the cell finds another";
    EXPECT_EQ(grid->indexOfChild(cell), 2);
    EXPECT_EQ(table->cellAt(3, 0), nullptr);

    // The cell the keyboard moves to is the focused, selected one; the fixed row is never picked.
    form().StringGrid1->setFocus();
    QTest::keyClick(form().StringGrid1, Qt::Key_Down);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->tableCellInterface()->isSelected());
    EXPECT_FALSE(table->cellAt(1, 0)->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().selectable);
    EXPECT_FALSE(table->selectRow(0));
}

TEST_F(ScreenReaders, readTheNoticeBoxAndTheTaskDialog)
{
    FixedClock clock(core::EncodeMoment({2009, 5, 21, 12, 0, 0, 0}));
    QStringList read;
    ModalWatcher watcher([&](QWidget *dialog) {
        std::map<QObject *, QAccessibleInterface *> found;
        Collect(QAccessible::queryAccessibleInterface(dialog), found);
        for (const auto &[object, node] : found)
            read << node->text(QAccessible::Name);
        ModalWatcher::PressOk(dialog);
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton); // the task dialog
    QTest::mouseClick(form().Button2, Qt::LeftButton); // too soon: the notice box
    ASSERT_EQ(watcher.seen().size(), 2u);
    EXPECT_TRUE(read.contains(QStringLiteral("Title Goes Here")));
    EXPECT_TRUE(read.contains(form().TaskDialog1->Text()));
    EXPECT_TRUE(read.contains(QStringLiteral("Details")));
    EXPECT_TRUE(read.contains(QStringLiteral("Double-clicking not allowed")));
    EXPECT_TRUE(read.contains(QStringLiteral("OK")));
}

} // namespace
