#include "StringGridModel_p.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace pelquin {
namespace {

// Where a cell sits among the cells stored row after row, in size_t from the start: a grid of many
// rows overflows int long before it runs out of memory.
std::size_t CellOffset(int columns, int column, int row)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
}

} // namespace

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) {}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Every way into the rows from outside passes here (index() asks hasIndex(), which asks
    // rowCount()), so the announcement made now comes before anyone reads a row it adds. The
    // model is never const itself: only this view of it is.
    const_cast<StringGridModel *>(this)->AnnounceRows();
    return m_announcedRows;
}

void StringGridModel::AnnounceRows()
{
    // Observers that ask for the rows while they are told of the new ones learn the old count,
    // as Qt's contract has it.
    if (m_announcing || m_announcedRows == m_rows)
        return;
    m_announcing = true;
    beginInsertRows({}, m_announcedRows, m_rows - 1);
    m_announcedRows = m_rows;
    endInsertRows();
    m_announcing = false;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

std::size_t StringGridModel::Offset(int column, int row) const
{
    return CellOffset(m_columns, column, row);
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_texts.Read(m_cells[Offset(index.column(), index.row())]);
    case Qt::BackgroundRole:
        if (index.row() < m_fixedRows)
            return QApplication::palette().button();
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    // The root is no item: Qt's contract gives it no flags.
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.row() < m_fixedRows)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void StringGridModel::setRowCount(int rows)
{
    if (rows == m_rows || rows < 0)
        return;
    if (rows > m_rows) {
        // Growing first: where memory runs out the grid keeps every row it had.
        const std::size_t needed = Offset(0, rows);
        if (needed > m_cells.capacity())
            m_cells.reserve(std::max(needed, m_cells.capacity() * 2));
        m_cells.resize(needed);
        if (m_announcedRows == m_rows)
            QMetaObject::invokeMethod(this, &StringGridModel::AnnounceRows, Qt::QueuedConnection);
        m_rows = rows;
        return;
    }
    // Rows never announced go without a word, and first, so that none waits to be told of while
    // the others' removal is.
    DropRowsFrom(std::max(rows, m_announcedRows));
    if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        DropRowsFrom(rows);
        m_announcedRows = rows;
        endRemoveRows();
    }
    m_texts.CompactIfWasteful(m_cells);
}

void StringGridModel::DropRowsFrom(int row)
{
    for (std::size_t cell = Offset(0, row); cell < m_cells.size(); ++cell)
        m_texts.Forget(m_cells[cell]);
    m_cells.resize(Offset(0, row));
    m_rows = row;
}

void StringGridModel::SetColumnCount(int columns)
{
    if (columns == m_columns || columns < 0)
        return;
    AnnounceRows();
    beginResetModel();
    std::vector<StringGridTexts::Text> cells(CellOffset(columns, 0, m_rows));
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            const StringGridTexts::Text text = m_cells[Offset(column, row)];
            if (column < columns)
                cells[CellOffset(columns, column, row)] = text;
            else
                m_texts.Forget(text);
        }
    m_cells = std::move(cells);
    m_texts.CompactIfWasteful(m_cells);
    m_columns = columns;
    endResetModel();
}

void StringGridModel::setFixedRows(int rows)
{
    if (rows < 0 || rows == m_fixedRows)
        return;
    AnnounceRows();
    // Only the rows that change between fixed and normal look different, and only where there
    // are cells at all.
    const int first = std::min(rows, m_fixedRows);
    const int last = std::min(std::max(rows, m_fixedRows), m_rows) - 1;
    m_fixedRows = rows;
    if (first <= last && m_columns > 0)
        Q_EMIT dataChanged(index(first, 0), index(last, m_columns - 1));
}

QString StringGridModel::Cell(int column, int row) const
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return {};
    return m_texts.Read(m_cells[Offset(column, row)]);
}

void StringGridModel::SetCell(int column, int row, const QString &text)
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return;
    StringGridTexts::Text &cell = m_cells[Offset(column, row)];
    const StringGridTexts::Text stored = m_texts.Store(text);
    m_texts.Forget(std::exchange(cell, stored));
    m_texts.CompactIfWasteful(m_cells);
    if (row >= m_announcedRows) // told of with its row
        return;
    AnnounceRows();
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

} // namespace pelquin
