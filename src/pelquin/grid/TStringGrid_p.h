#pragma once

#include "StringGridCells_p.h"

#include <QAbstractItemDelegate>
#include <QPointer>

#include <climits>
#include <utility>

namespace pelquin {

class StringGridModel;

// What a TStringGrid holds, behind its d-pointer.
struct TStringGridPrivate
{
    static constexpr std::pair<int, int> NoChangedRows{INT_MAX, INT_MIN};

    StringGridModel *model = nullptr; // a child of the grid
    // Qt's item delegate the grid was made with: the cells it would draw plain are drawn by
    // `cells`, unless a program gives the grid a delegate of its own.
    QPointer<QAbstractItemDelegate> standardDelegate;
    StringGridCells cells;
    int rowHeight = 24;
    int colWidth = 64;
    std::pair<int, int> changedRows = NoChangedRows; // rows [first, last) since the last layout
    bool updatingGeometries = false;
    bool mouseDown = false; // a press on a cell, until its release
    // The shape last told of: the model changes it from more places than the setters.
    int toldColumns = 0;
    int toldRows = 0;
    int toldFixedRows = 0;
};

} // namespace pelquin
