#include "pelquin/grid/TStringGrid.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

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
    QAbstractItemModelTester tester(grid.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    GetParam().run(grid);
}

INSTANTIATE_TEST_SUITE_P(Operations, StringGridModelContract,
                         testing::Values(Operations{"rows added and taken away",
                                                    [](TStringGrid &g) {
                                                        g.SetColCount(2);
                                                        g.SetRowCount(5);
                                                        g.SetRowCount(2);
                                                        g.SetRowCount(0);
                                                        g.SetRowCount(3);
                                                    }},
                                         Operations{"columns changed under rows with text",
                                                    [](TStringGrid &g) {
                                                        g.SetRowCount(3);
                                                        g.SetColCount(1);
                                                        g.SetCell(0, 2, QStringLiteral("kept"));
                                                        g.SetColCount(3);
                                                        g.SetColCount(1);
                                                        g.SetColCount(0);
                                                    }},
                                         Operations{"fixed rows changed with no column",
                                                    [](TStringGrid &g) {
                                                        g.SetColCount(0);
                                                        g.SetRowCount(2);
                                                        g.SetFixedRows(1);
                                                        g.SetFixedRows(0);
                                                    }},
                                         Operations{"fixed rows changed with rows and columns",
                                                    [](TStringGrid &g) {
                                                        g.SetColCount(1);
                                                        g.SetRowCount(4);
                                                        g.SetFixedRows(1);
                                                        g.SetFixedRows(3);
                                                        g.SetFixedRows(9);
                                                        g.SetFixedRows(0);
                                                    }},
                                         Operations{"cells written in and out of range",
                                                    [](TStringGrid &g) {
                                                        g.SetColCount(1);
                                                        g.SetRowCount(2);
                                                        g.SetCell(0, 1, QStringLiteral("line"));
                                                        g.SetCell(0, 5, QStringLiteral("nowhere"));
                                                        g.SetCell(-1, 0, QStringLiteral("nowhere"));
                                                    }},
                                         Operations{"negative counts",
                                                    [](TStringGrid &g) {
                                                        g.SetRowCount(-1);
                                                        g.SetColCount(-3);
                                                        g.SetFixedRows(-1);
                                                    }}),
                         support::RowNamed());

TEST(StringGridFixedRows, aNegativeCountIsRefused)
{
    TStringGrid grid;
    grid.SetColCount(1);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetFixedRows(-1);
    EXPECT_EQ(grid.FixedRows(), 1);
}

} // namespace
