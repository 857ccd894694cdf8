#pragma once

namespace pelquin {

// Where the rows of a string grid sit in its view. Every row has the same height; the fixed rows
// stay at the top and the normal rows scroll beneath them a whole row at a time, so the view is
// known from the first normal row in it alone. The paint, the layout and the hit test all ask
// here, and none of them walks the rows.
struct StringGridRows
{
    int rows;      // all rows, fixed ones included
    int fixedRows; // [0, rows]
    int rowHeight; // > 0
    int topRow;    // the first normal row in view, [fixedRows, MaxTopRow]

    // The y of a row's top edge in the view; normal rows scrolled away above lie wholly above it.
    int Top(int row) const;
    // The row at a y of the view, or -1 where there is none.
    int RowAt(int y) const;
    // Normal rows that fit whole beneath the fixed rows in a view of that height, at least one.
    int NormalRowsInView(int viewHeight) const;
    // The last row that a view of that height shows, whole or in part, or -1.
    int LastRowInView(int viewHeight) const;
    // The largest top row: with it, the last row is whole at the bottom of the view.
    int MaxTopRow(int viewHeight) const;
    // The top row that brings a normal row wholly into view, moving as little as possible.
    int TopRowShowing(int row, int viewHeight) const;
};

} // namespace pelquin
