/*
 * Checks the table that a grid presents to assistive technology, for grids with none, one and two
 * fixed rows. Each case fills a two-column grid with texts that spell out their own position, asks
 * QAccessible for the grid's interface and reads it in two ways. As a flat list of children it has
 * the fixed rows in front; as a table it starts beneath them, so the same cell has a different row
 * number in each. The fixed rows come back as the column headers of the cells below.
 */
#include "pelquin/grid/TStringGrid.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTableInterface>

namespace {

using pelquin::TStringGrid;

struct Headed
{
    const char *what;
    int fixedRows;
    int rows;
    friend void PrintTo(const Headed &row, std::ostream *out) { *out << row.what; }
};

class StringGridTable : public testing::TestWithParam<Headed>
{
};

// Two columns, each cell named by its place in the grid: "row.column".
TEST_P(StringGridTable, countsAndNumbersTheRowsBelowItsFixedOnesWhichAreColumnHeaders)
{
    const Headed &param = GetParam();
    TStringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(param.rows);
    grid.setFixedRows(param.fixedRows);
    for (int row = 0; row < param.rows; ++row)
        for (int column = 0; column < 2; ++column)
            grid.SetCell(column, row, QStringLiteral("%1.%2").arg(row).arg(column));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface *table = accessible->tableInterface();
    ASSERT_NE(table, nullptr);
    // With two rows, both fixed, this is 0: the loop over table rows below does not run, and
    // cellAt(0, 0) at the end must already give null.
    const int tableRows = param.rows - param.fixedRows;
    EXPECT_EQ(table->rowCount(), tableRows);
    EXPECT_EQ(accessible->childCount(), 2 * param.rows) << "every cell, headers first";

    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface *child = accessible->child(index);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(accessible->indexOfChild(child), index);
        // Children run row by row, two to a row, so with one fixed row indexes 0 and 1 are headers
        // and index 2 is the first cell.
        const bool header = index / 2 < param.fixedRows;
        EXPECT_EQ(child->role(), header ? QAccessible::ColumnHeader : QAccessible::Cell) << index;
        EXPECT_EQ(child->state().selectable, !header) << index;
    }
    for (int row = 0; row < tableRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            // Table row 0 under two fixed rows is grid row 2, so its first cell is named "2.0".
            const QString gridRow = QString::number(row + param.fixedRows);
            EXPECT_EQ(cell->text(QAccessible::Name), gridRow + u'.' + QString::number(column));
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            QStringList headers;
            for (QAccessibleInterface *header : cell->tableCellInterface()->columnHeaderCells())
                headers << header->text(QAccessible::Name);
            QStringList expected;
            for (int fixed = 0; fixed < param.fixedRows; ++fixed)
                expected << QStringLiteral("%1.%2").arg(fixed).arg(column);
            EXPECT_EQ(headers, expected) << row << ", " << column;
        }
    }
    EXPECT_EQ(table->cellAt(tableRows, 0), nullptr);
    EXPECT_EQ(table->cellAt(-1, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Grid, StringGridTable,
                         testing::Values(Headed{"no fixed row: no header", 0, 3},
                                         Headed{"one fixed row", 1, 3},
                                         Headed{"two fixed rows: two headers a column", 2, 4},
                                         Headed{"only fixed rows: an empty table", 2, 2}),
                         support::RowNamed());

} // namespace
