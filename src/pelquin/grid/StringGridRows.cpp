/*
 * Maps rows to y positions and back by cutting the view into bands one row high, the fixed rows
 * first and then the rows from topRow on.
 */
#include "StringGridRows_p.h"

#include <algorithm>

namespace pelquin {

int StringGridRows::Top(int row) const
{
    if (row < fixedRows)
        return row * rowHeight;
    // With topRow 10, fixedRows 2 and rowHeight 20, row 9 gets -20; the formula below would give
    // 20, over a fixed row.
    if (row < topRow) // above the view, clear of the fixed rows
        return (row - topRow) * rowHeight;
    return (fixedRows + row - topRow) * rowHeight;
}

int StringGridRows::RowAt(int y) const
{
    // Division rounds towards zero, so a y of -5 would otherwise land in band 0.
    if (y < 0)
        return -1;
    const int band = y / rowHeight; // [0, ...)
    const int row = band < fixedRows ? band : topRow + band - fixedRows;
    return row < rows ? row : -1;
}

int StringGridRows::NormalRowsInView(int viewHeight) const
{
    return std::max(1, (viewHeight - fixedRows * rowHeight) / rowHeight);
}

int StringGridRows::LastRowInView(int viewHeight) const
{
    if (viewHeight <= 0 || rows == 0)
        return -1;
    const int bands = (viewHeight + rowHeight - 1) / rowHeight; // partly shown rows included
    if (bands <= fixedRows)
        return std::min(rows, bands) - 1;
    return std::min(rows - 1, topRow + bands - fixedRows - 1);
}

int StringGridRows::MaxTopRow(int viewHeight) const
{
    return std::max(fixedRows, rows - NormalRowsInView(viewHeight));
}

int StringGridRows::TopRowShowing(int row, int viewHeight) const
{
    int top = topRow;
    if (row < top)
        top = row;
    else if (row >= top + NormalRowsInView(viewHeight))
        top = row - NormalRowsInView(viewHeight) + 1;
    // MaxTopRow() is never below fixedRows, so the bounds std::clamp() needs stay in order.
    return std::clamp(top, fixedRows, MaxTopRow(viewHeight));
}

} // namespace pelquin
