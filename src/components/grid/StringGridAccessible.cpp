#include "StringGridAccessible.h"

#include "TStringGrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace components {
namespace {

// One cell, known by its row and column: cells are only ever added or taken away at the end, so
// a cell keeps its place for as long as it exists.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    GridCell(TStringGrid *grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}

    bool isValid() const override
    {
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
        return t == QAccessible::Name && isValid() ? m_grid->Cell(m_column, m_row) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect inView = m_grid->visualRect(Index());
        return QRect(m_grid->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QRect inView = m_grid->visualRect(Index());
        state.offscreen = !m_grid->viewport()->rect().intersects(inView);
        state.invisible = !m_grid->isVisible();
        state.disabled = !m_grid->isEnabled();
        state.selectable = m_row >= m_grid->FixedRows();
        state.focusable = state.selectable;
        state.selected = IsSelected();
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == Index();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && IsSelected(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QModelIndex Index() const { return m_grid->model()->index(m_row, m_column); }
    bool IsSelected() const { return m_grid->selectionModel()->isSelected(Index()); }

    QPointer<TStringGrid> m_grid;
    int m_row;
    int m_column;
};

// The grid as a table whose children are its cells, row after row.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTable(TStringGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override { Forget(0); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = dynamic_cast<const GridCell *>(child);
        if (!cell || cell->parent() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const quint64 key = Key(row, column);
        QAccessible::Id &id = m_cells[key];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCell(Grid(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount(); }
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
            cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex &index : Grid()->selectionModel()->selectedColumns())
            columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex &index : Grid()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        return Grid()->selectionModel()->isColumnSelected(column, {});
    }
    bool isRowSelected(int row) const override
    {
        return Grid()->selectionModel()->isRowSelected(row, {});
    }
    // A screen reader picks a row as a person would click it: on a normal row, one cell at a time.
    bool selectRow(int row) override
    {
        if (row < Grid()->FixedRows() || row >= rowCount() || columnCount() == 0)
            return false;
        Grid()->setCurrentIndex(Grid()->model()->index(row, 0));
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
            Forget(event->firstRow());
            break;
        case QAccessibleTableModelChangeEvent::ModelReset:
        case QAccessibleTableModelChangeEvent::ColumnsInserted:
        case QAccessibleTableModelChangeEvent::ColumnsRemoved:
            Forget(0);
            break;
        }
    }

private:
    TStringGrid *Grid() const { return static_cast<TStringGrid *>(widget()); }
    static quint64 Key(int row, int column)
    {
        return (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
    }

    // Lets go of the cells from that row on.
    void Forget(int firstRow)
    {
        for (auto cell = m_cells.begin(); cell != m_cells.end();) {
            if (static_cast<int>(cell.key() >> 32) >= firstRow) {
                QAccessible::deleteAccessibleInterface(cell.value());
                cell = m_cells.erase(cell);
            } else {
                ++cell;
            }
        }
    }

    mutable QHash<quint64, QAccessible::Id> m_cells;
};

} // namespace

QAccessibleInterface *StringGridAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TStringGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<TStringGrid *>(object))
            return new GridTable(grid);
    return nullptr;
}

} // namespace components
