/*
 * Drives a grid through changes of its counts and cells and watches its item model from outside,
 * as a view would. One group runs scripts of operations under Qt's model tester; another counts
 * the rowsInserted and dataChanged signals. Both turn on rows being announced late: when the event
 * loop next runs or when somebody reads the model, whichever comes first. So the places where a
 * test calls processEvents or reads the model are part of what it tests and cannot be moved
 * freely.
 */
#include "pelquin/grid/TStringGrid.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>

namespace {

using pelquin::TStringGrid;

struct Operations
{
    const char *what;
    std::function<void(TStringGrid &)> run;
    friend void PrintTo(const Operations &row, std::ostream *out) { *out << row.what; }
};

class StringGridModelContract : public testing::TestWithParam<Operations>
{
};

// Whatever the grid is asked, its model keeps Qt's contract: the tester, in fatal mode, stops the
// test at the first broken promise (an index out of range, a signal that lies about a change).
TEST_P(StringGridModelContract, holdsThroughEveryOperationTheGridOffers)
{
    TStringGrid grid;
    // Attached before the first operation, so that it hears all of them, and declared after the
    // grid, so that it is destroyed before the model it watches.
    QAbstractItemModelTester tester(grid.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    GetParam().run(grid);
}

INSTANTIATE_TEST_SUITE_P(Operations, StringGridModelContract,
                         testing::Values(Operations{"rows added and taken away",
                                                    [](TStringGrid &g) {
                                                        g.setColCount(2);
                                                        g.setRowCount(5);
                                                        g.setRowCount(2);
                                                        g.setRowCount(0);
                                                        g.setRowCount(3);
                                                    }},
                                         Operations{"columns changed under rows with text",
                                                    [](TStringGrid &g) {
                                                        g.setRowCount(3);
                                                        g.setColCount(1);
                                                        // SetCell takes the column first: this is column 0
                                                        // of row 2, the last row. The text sits there while
                                                        // columns come and go beside it, until the count of
                                                        // 0 takes its column too.
                                                        g.SetCell(0, 2, QStringLiteral("kept"));
                                                        g.setColCount(3);
                                                        g.setColCount(1);
                                                        g.setColCount(0);
                                                    }},
                                         Operations{"fixed rows changed with no column",
                                                    [](TStringGrid &g) {
                                                        g.setColCount(0);
                                                        g.setRowCount(2);
                                                        // There is a row to fix but no cell in it, so a
                                                        // change reported for the fixed row's cells would
                                                        // have no valid index to name.
                                                        g.setFixedRows(1);
                                                        g.setFixedRows(0);
                                                    }},
                                         Operations{"fixed rows changed with rows and columns",
                                                    [](TStringGrid &g) {
                                                        g.setColCount(1);
                                                        g.setRowCount(4);
                                                        g.setFixedRows(1);
                                                        g.setFixedRows(3);
                                                        // More fixed rows than the four there are: whatever
                                                        // the grid makes of it, no index it reports may lie
                                                        // past row 3.
                                                        g.setFixedRows(9);
                                                        g.setFixedRows(0);
                                                    }},
                                         Operations{"cells written in and out of range",
                                                    [](TStringGrid &g) {
                                                        g.setColCount(1);
                                                        g.setRowCount(2);
                                                        g.SetCell(0, 1, QStringLiteral("line"));
                                                        // Row 5 of two rows, then column -1: neither names a
                                                        // cell, so neither may lead to a signal about one.
                                                        g.SetCell(0, 5, QStringLiteral("nowhere"));
                                                        g.SetCell(-1, 0, QStringLiteral("nowhere"));
                                                    }},
                                         Operations{"rows added, read and taken away over turns",
                                                    [](TStringGrid &g) {
                                                        g.setColCount(1);
                                                        g.setRowCount(3);
                                                        g.SetCell(0, 2, QStringLiteral("told"));
                                                        // Lets the three rows be announced, so that the
                                                        // changes after it mix rows the model's observers
                                                        // know with rows they do not.
                                                        QCoreApplication::processEvents();
                                                        g.setRowCount(6);
                                                        // Four is still more than the three announced, so
                                                        // only rows nobody was told of are taken away; the
                                                        // read on the next line has to account for the one
                                                        // that is left, row 3.
                                                        g.setRowCount(4);
                                                        EXPECT_EQ(g.model()->rowCount(), 4);
                                                        g.setRowCount(9);
                                                        // From 9 rows, of which 4 have been announced, down
                                                        // to 2: announced and unannounced rows go in the
                                                        // same call.
                                                        g.setRowCount(2);
                                                        QCoreApplication::processEvents();
                                                    }},
                                         Operations{"cells written into rows told of and not",
                                                    [](TStringGrid &g) {
                                                        g.setColCount(1);
                                                        g.setRowCount(2);
                                                        QCoreApplication::processEvents();
                                                        g.setRowCount(4);
                                                        // Row 3 is not announced yet and row 1 is: the first
                                                        // text must not be reported as a change to a row the
                                                        // observers have never heard of, while the second is
                                                        // such a change.
                                                        g.SetCell(0, 3, QStringLiteral("new"));
                                                        g.SetCell(0, 1, QStringLiteral("old"));
                                                        g.setRowCount(5);
                                                        g.setFixedRows(1);
                                                        g.setRowCount(6);
                                                        g.setColCount(2);
                                                        QCoreApplication::processEvents();
                                                    }},
                                         Operations{"negative counts",
                                                    [](TStringGrid &g) {
                                                        g.setRowCount(-1);
                                                        g.setColCount(-3);
                                                        g.setFixedRows(-1);
                                                    }}),
                         support::RowNamed());

// A grid with its current cell, as the program's has from the start: finding its first normal
// row, the grid has that row announced.
void HoldACurrentCell(TStringGrid &grid)
{
    grid.setColCount(1);
    grid.setRowCount(1);
    // Runs the announcement of row 0 now, so that spies attached afterwards count only what their
    // own test does.
    QCoreApplication::processEvents();
}

// What a model observer hears of lines appended one at a time, as a log takes them, each with its
// text: one announcement of them all, and no change of their cells apart from it.
TEST(StringGridModelAnnouncements, linesAppendedInOneTurnAreToldOfOnce)
{
    TStringGrid grid;
    HoldACurrentCell(grid);
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    for (int line = 1; line < 1000; ++line) {
        grid.setRowCount(line + 1);
        grid.SetCell(0, line, QString::number(line));
    }
    EXPECT_EQ(grid.RowCount(), 1000);
    QCoreApplication::processEvents();
    ASSERT_EQ(inserted.count(), 1);
    // rowsInserted carries the parent, the first row and the last: [1] and [2] span rows 1 to 999
    // in a single signal.
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 999);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(grid.model()->index(999, 0).data().toString(), QStringLiteral("999"));
    grid.SetCell(0, 999, QStringLiteral("rewritten"));
    EXPECT_EQ(changed.count(), 1) << "a cell of a row already told of";
}

// An observer that looks before the event loop runs hears of the rows first, and so never finds
// fewer rows in the model than in the grid.
TEST(StringGridModelAnnouncements, aReaderHearsOfTheRowsBeforeItReadsThem)
{
    TStringGrid grid;
    HoldACurrentCell(grid);
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    grid.setRowCount(3);
    grid.SetCell(0, 2, QStringLiteral("third"));
    EXPECT_EQ(inserted.count(), 0);
    // Asking for the count is itself what brings the announcement: none has been sent on the line
    // before, one has on the line after.
    EXPECT_EQ(grid.model()->rowCount(), 3);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), QStringLiteral("third"));
    grid.setRowCount(5);
    // index() counts as a read just as rowCount() does; otherwise row 4 would be refused as out of
    // range.
    EXPECT_TRUE(grid.model()->index(4, 0).isValid());
    EXPECT_EQ(inserted.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(inserted.count(), 2) << "told twice of the same rows";
}

TEST(StringGridFixedRows, aNegativeCountIsRefused)
{
    TStringGrid grid;
    grid.setColCount(1);
    grid.setRowCount(2);
    grid.setFixedRows(1);
    // A refused count leaves the earlier one standing: the 1 is not cleared to 0.
    grid.setFixedRows(-1);
    EXPECT_EQ(grid.FixedRows(), 1);
}

} // namespace
