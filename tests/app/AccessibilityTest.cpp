#include "support/FixedClock.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"
#include "support/RowName.h"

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

struct Named
{
    const char *what; // the control's name, as a screen reader says it
    const char *control;
    friend void PrintTo(const Named &row, std::ostream *out) { *out << row.what; }
};

class ScreenReadersReach : public ScreenReaders, public testing::WithParamInterface<Named>
{
};

TEST_P(ScreenReadersReach, theControlByNameWithItsHintAsDescription)
{
    std::map<QObject *, QAccessibleInterface *> found;
    Collect(QAccessible::queryAccessibleInterface(&form()), found);
    auto *control = form().findChild<QWidget *>(QString::fromLatin1(GetParam().control));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(found.count(control)) << "not reachable from the window";
    QAccessibleInterface *node = found.at(control);
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(GetParam().what));
    EXPECT_EQ(node->text(QAccessible::Description), control->property("Hint").toString());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ScreenReadersReach,
    testing::Values(Named{"Add Strings", "Button1"},
                    Named{"A nifty but useless checkbox", "CheckBox1"},
                    Named{"Date function", "cmbDateStuff"}, Named{"Progress", "ProgressBar1"},
                    Named{"Progress control", "TrackBar1"}, Named{"Task Dialog", "Button2"},
                    Named{"asdfasdadsf", "LabeledEdit1"}, Named{"Lines", "StringGrid1"},
                    Named{"click to launch tolvane Concepts", "LinkLabel1"},
                    Named{"Label1", "Label1"}),
    support::RowNamed());

TEST_F(ScreenReaders, readTheLinesOfTheGrid)
{
    FixedClock clock(pelquin::EncodeMoment({2009, 5, 21, 12, 0, 0, 0}));
    form().cmbDateStuff->setCurrentIndex(1);
    QTest::mouseClick(form().Button1, Qt::LeftButton);

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(form().StringGrid1);
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // The fixed row is the column's header: the blank line and the new one are the table's rows.
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 1);
    QAccessibleInterface *cell = table->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("weeks this year = 53"));
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell)
        << "a reader's pointer over the cell finds another";
    EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);
    EXPECT_EQ(table->cellAt(2, 0), nullptr);
    EXPECT_EQ(table->cellAt(-1, 0), nullptr);

    const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    QAccessibleInterface *header = headers.front();
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(grid->child(0), header) << "the header comes first among the table's children";
    EXPECT_EQ(header->tableCellInterface()->rowIndex(), 0);
    EXPECT_EQ(table->cellAt(0, 0)->role(), QAccessible::Cell);

    // The cell the keyboard moves to is the focused, selected one; the header is never picked.
    form().StringGrid1->setFocus();
    QTest::keyClick(form().StringGrid1, Qt::Key_Down);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->tableCellInterface()->isSelected());
    EXPECT_TRUE(table->isRowSelected(1));
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
    EXPECT_FALSE(header->state().selectable);
    EXPECT_FALSE(table->selectRow(-1));
    EXPECT_TRUE(table->selectRow(0));
    EXPECT_EQ(form().StringGrid1->currentIndex().row(), 1) << "row 0 of the table is the grid's 1";
}

TEST_F(ScreenReaders, readTheNoticeBoxAndTheTaskDialog)
{
    FixedClock clock(pelquin::EncodeMoment({2009, 5, 21, 12, 0, 0, 0}));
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
