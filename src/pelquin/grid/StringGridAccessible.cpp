/*
 * Presents a string grid to assistive technology as a table whose children are its cells. The
 * factory hands Qt a table object for the grid, and the table creates a cell object the first time
 * one is asked for, registers it with Qt and keeps its id. Cells hold no text or state of their
 * own: they read the grid at each call. Two row numberings meet here, the grid's own, which counts
 * the fixed rows, and the table's, which starts below them. Model changes make the table drop cell
 * objects, and later requests create new ones.
 */
#include "StringGridAccessible_p.h"

#include "TStringGrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace pelquin {
namespace {

// One cell, known by its row and column in the grid: cells are only ever added or taken away at
// the end, so a cell keeps its place for as long as it exists. A cell of the fixed rows is a
// column header: a screen reader counts and numbers only the rows below them, as a person does.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    GridCell(TStringGrid *grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}

    bool isValid() const override
    {
        // A cell object can outlast its place or the grid itself: the guarded pointer turns null
        // when the grid is destroyed, and the bounds fail once rows or columns are taken away.
        return m_grid && m_row < m_grid->RowCount() && m_column < m_grid->ColCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // The cell's text is given as its name, read from the grid at each call, so an edited cell
        // needs no update here; other kinds of text are empty.
        return t == QAccessible::Name && isValid() ? m_grid->Cell(m_column, m_row) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The view gives the rectangle in viewport coordinates, while accessibility wants screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect inView = m_grid->visualRect(Index());
        return QRect(m_grid->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override
    {
        return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QRect inView = m_grid->visualRect(Index());
        // A cell scrolled out of view is marked offscreen, not invisible; invisible follows the
        // whole grid's visibility.
        state.offscreen = !m_grid->viewport()->rect().intersects(inView);
        state.invisible = !m_grid->isVisible();
        state.disabled = !m_grid->isEnabled();
        state.selectable = !IsHeader();
        state.focusable = state.selectable;
        state.selected = IsSelected();
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == Index();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the interfaces lie at different addresses, so the pointer must be
        // cast to the table cell base before it becomes a void pointer.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && IsSelected(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    // A header cell's row among the headers, any other's among the rows below them.
    int rowIndex() const override { return IsHeader() ? m_row : m_row - FixedRows(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    int FixedRows() const { return m_grid ? m_grid->FixedRows() : 0; }
    bool IsHeader() const { return m_row < FixedRows(); }
    QModelIndex Index() const { return m_grid->model()->index(m_row, m_column); }
    // Uses the grid unchecked, as Index() does, so callers test isValid() first.
    bool IsSelected() const { return m_grid->selectionModel()->isSelected(Index()); }

    QPointer<TStringGrid> m_grid;
    int m_row;
    int m_column;
};

// The grid as a table whose children are its cells, row after row: the fixed rows' cells first, as
// its column headers, then the table's own rows, numbered from 0 below them.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTable(TStringGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells are registered with Qt separately from the table, so they have to be released
    // here; this needs the stored ids alone, not the grid.
    ~GridTable() override { Forget(0); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Counts the fixed rows' cells too, unlike rowCount(): five grid rows, one of them fixed, and
    // three columns make 15 children but four rows.
    int childCount() const override { return Grid()->RowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        // Also keeps a grid without columns from reaching the division below.
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return GridCellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = dynamic_cast<const GridCell *>(child);
        // A cell of another grid has another table as its parent and is no child of this one.
        if (!cell || cell->parent() != this)
            return -1;
        // Undoes the cell's own numbering to get back the grid row, making this the inverse of
        // child(). With one fixed row and four columns, the cell at table row 2, column 2 lies in
        // grid row 3 and has index 3 * 4 + 2 = 14; child(14) divides that back into row 3, column
        // 2.
        const int gridRow = cell->role() == QAccessible::ColumnHeader
                                ? cell->rowIndex()
                                : cell->rowIndex() + Grid()->FixedRows();
        return gridRow * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? GridCellAt(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // A negative row is refused before the shift, which could otherwise turn it into a header:
        // with two fixed rows, -1 would become grid row 1. The upper bounds are left to
        // GridCellAt().
        return row < 0 ? nullptr : GridCellAt(row + Grid()->FixedRows(), column);
    }
    int columnCount() const override { return Grid()->ColCount(); }
    // Held at 0 for when the grid has fewer rows than fixed rows.
    int rowCount() const override { return std::max(0, Grid()->RowCount() - Grid()->FixedRows()); }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }

    int selectedCellCount() const override
    {
        return static_cast<int>(Grid()->selectionModel()->selectedIndexes().size());
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : Grid()->selectionModel()->selectedIndexes())
            cells.append(GridCellAt(index.row(), index.column()));
        return cells;
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        // The selection model lists here the columns selected in full, not those with a few
        // selected cells; selectedRows() does the same for rows.
        for (const QModelIndex &index : Grid()->selectionModel()->selectedColumns())
            columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        // From the grid's numbering to the table's: with one fixed row, grid row 3 is reported as
        // 2.
        for (const QModelIndex &index : Grid()->selectionModel()->selectedRows())
            rows.append(index.row() - Grid()->FixedRows());
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        return Grid()->selectionModel()->isColumnSelected(column, {});
    }
    bool isRowSelected(int row) const override
    {
        return row >= 0 && Grid()->selectionModel()->isRowSelected(row + Grid()->FixedRows(), {});
    }
    // A screen reader picks a row as a person would click it: one cell at a time.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount() || columnCount() == 0)
            return false;
        // Makes the row's first cell current; what becomes selected with it follows from the
        // view's selection mode.
        Grid()->setCurrentIndex(Grid()->model()->index(row + Grid()->FixedRows(), 0));
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        switch (event->modelChangeType()) {
        case QAccessibleTableModelChangeEvent::RowsInserted:
        case QAccessibleTableModelChangeEvent::DataChanged:
            break; // rows come at the end, texts are read when asked: every cell keeps its place
        case QAccessibleTableModelChangeEvent::RowsRemoved:
            // Drops the cells from the first removed row to the end, which suits a grid that loses
            // rows at its end; the cells above keep their objects and ids.
            Forget(event->firstRow());
            break;
        case QAccessibleTableModelChangeEvent::ModelReset:
        case QAccessibleTableModelChangeEvent::ColumnsInserted:
        case QAccessibleTableModelChangeEvent::ColumnsRemoved:
            Forget(0);
            break;
        }
    }

    // The header cells above a column: every fixed row's.
    QList<QAccessibleInterface *> HeaderCells(int column) const
    {
        QList<QAccessibleInterface *> headers;
        for (int row = 0; row < Grid()->FixedRows(); ++row)
            if (QAccessibleInterface *header = GridCellAt(row, column))
                headers.append(header);
        return headers;
    }

private:
    TStringGrid *Grid() const { return static_cast<TStringGrid *>(widget()); }

    // A cell by its row in the grid, the fixed rows counted.
    QAccessibleInterface *GridCellAt(int row, int column) const
    {
        if (row < 0 || column < 0 || row >= Grid()->RowCount() || column >= columnCount())
            return nullptr;
        // Looking up an unseen key inserts an id of 0, which marks a cell not yet created. The
        // reference then stores the new id in place, so repeated requests for a cell return the
        // same object until it is forgotten. Qt's registry owns the object, and the table keeps
        // the id.
        QAccessible::Id &id = m_cells[Key(row, column)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCell(Grid(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    static quint64 Key(int row, int column)
    {
        // The row fills the upper 32 bits and the column the lower, so Forget() can recover the
        // row by shifting: row 2, column 3 is stored as 2 * 2^32 + 3, and shifting right by 32
        // gives 2.
        return (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
    }

    // Lets go of the cells from that row on.
    void Forget(int firstRow)
    {
        for (auto cell = m_cells.begin(); cell != m_cells.end();) {
            if (static_cast<int>(cell.key() >> 32) >= firstRow) {
                // Deletes the cell object along with its registration, so pointers handed out for
                // it earlier must not be used afterwards. Erasing returns the next entry, which is
                // why the loop advances by itself only for cells that are kept.
                QAccessible::deleteAccessibleInterface(cell.value());
                cell = m_cells.erase(cell);
            } else {
                ++cell;
            }
        }
    }

    // Mutable because const queries such as child() and cellAt() create cells on demand.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

// Defined below GridTable because it calls into it. Headers have no headers of their own, and a
// parent that is not a GridTable yields an empty list.
QList<QAccessibleInterface *> GridCell::columnHeaderCells() const
{
    if (!isValid() || IsHeader())
        return {};
    const auto *table = dynamic_cast<const GridTable *>(parent());
    return table ? table->HeaderCells(m_column) : QList<QAccessibleInterface *>{};
}

} // namespace

QAccessibleInterface *StringGridAccessibleFactory(const QString &className, QObject *object)
{
    // Qt tries an object's class names from the most derived up to its bases, so a subclass of the
    // grid is matched when its base's name comes round. Null leaves other objects to other
    // factories.
    if (className == QLatin1String(TStringGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<TStringGrid *>(object))
            return new GridTable(grid);
    return nullptr;
}

} // namespace pelquin
