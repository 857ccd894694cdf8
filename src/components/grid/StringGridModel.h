#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace pelquin {

// The cells of a string grid, row after row. Rows are cheap: one string each per column, and
// adding a row touches nothing already there.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A negative count is refused: the grid keeps what it had.
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    // The first rows, drawn in the button colour, which take no selection. May exceed the rows.
    void SetFixedRows(int rows);
    int FixedRows() const { return m_fixedRows; }
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);

private:
    std::size_t Offset(int column, int row) const;

    int m_rows = 0;
    int m_columns = 0;
    int m_fixedRows = 0;
    std::vector<QString> m_cells;
};

} // namespace pelquin
