#pragma once

#include "StringGridTexts_p.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace pelquin {

// The cells of a string grid, row after row. Rows are cheap: a cell is where its text is kept,
// packed with the others' (StringGridTexts), and adding a row touches nothing already there.
//
// Rows added are announced together (rowsInserted()), at the latest at the next turn of the
// event loop: a log that takes a line at a time costs one announcement per turn, not one per
// line, and the cells written into rows not yet announced are told of by that announcement alone.
// Whoever asks the model for its rows, and every other change, has the rows announced first, so
// no one ever sees the model behind the grid.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A grid of no rows and no columns.
    explicit StringGridModel(QObject *parent = nullptr);

    // The rows, fixed ones included; none under an item, as in any table. Announces the rows
    // added since the last announcement first.
    int rowCount(const QModelIndex &parent = {}) const override;
    // The columns; none under an item.
    int columnCount(const QModelIndex &parent = {}) const override;
    // A cell's text (Qt::DisplayRole), and the button colour behind a fixed row's cells
    // (Qt::BackgroundRole).
    QVariant data(const QModelIndex &index, int role) const override;
    // Every cell is enabled; cells of normal rows can be selected too.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The rows, fixed ones included, those not yet announced as well.
    int RowCount() const { return m_rows; }
    // A negative count is refused: the grid keeps what it had.
    void setRowCount(int rows);
    // A negative count is refused as well.
    void SetColumnCount(int columns);
    // The first rows, drawn in the button colour, which take no selection. May exceed the rows.
    void setFixedRows(int rows);
    // The fixed rows, as set.
    int FixedRows() const { return m_fixedRows; }
    // The text of a cell; empty until set.
    QString Cell(int column, int row) const;
    // Sets the text of a cell of the grid.
    void SetCell(int column, int row, const QString &text);

private:
    // Tells of the rows added since the last time, if there are any.
    void AnnounceRows();
    std::size_t Offset(int column, int row) const;
    // Lets the rows from `row` on go, their texts with them; tells no one.
    void DropRowsFrom(int row);

    int m_rows = 0;
    int m_announcedRows = 0;   // the rows observers know of: rowCount()
    bool m_announcing = false; // between beginInsertRows() and endInsertRows()
    int m_columns = 0;
    int m_fixedRows = 0;
    StringGridTexts m_texts;
    std::vector<StringGridTexts::Text> m_cells;
};

} // namespace pelquin
