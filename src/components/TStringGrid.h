#pragma once

#include "StringGridModel.h"

#include <QTableView>

#include <climits>
#include <utility>

namespace components {

// A grid of text cells: fixed rows on top drawn in button face, one cell selected at a time,
// nothing editable, resizable or movable, and Tab leaves the grid.
class TStringGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE setDefaultColWidth)

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return m_model->columnCount(); }
    void setColCount(int columns);
    int RowCount() const { return m_model->rowCount(); }
    void setRowCount(int rows);
    int FixedRows() const { return m_model->FixedRows(); }
    void setFixedRows(int rows);
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int height);
    int DefaultColWidth() const;
    void setDefaultColWidth(int width);

    QString Cell(int column, int row) const { return m_model->Cell(column, row); }
    void setCell(int column, int row, const QString &text) { m_model->SetCell(column, row, text); }

    // The current cell: the first normal row until the user picks another.
    int Row() const { return currentIndex().row(); }
    int Col() const { return currentIndex().column(); }

    QRect visualRect(const QModelIndex &index) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;

private:
    // Where a row starts in the viewport: every row has the default height.
    int RowTop(int row) const;
    void RowCountChanged(int before, int after);
    void ShowRowCountChange();
    void KeepCurrentCellOnANormalRow();

    static constexpr std::pair<int, int> NoChangedRows{INT_MAX, INT_MIN};

    StringGridModel *m_model;
    std::pair<int, int> m_changedRows = NoChangedRows; // rows [first, last) since the last layout
    bool m_updatingGeometries = false;
};

} // namespace components
