#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include "StringGridModel.h"
#include "StringGridRows.h"

#include <QAbstractItemView>

#include <climits>
#include <utility>

namespace pelquin {

// A grid of text cells: fixed rows on top drawn in button face that never scroll, normal rows
// that scroll beneath them a whole row at a time, one cell selected at a time and only ever on a
// normal row, nothing editable, resizable or movable, and Tab leaves the grid. Every row has one
// height and every column one width, so the grid places cells by arithmetic: Qt's item view gives
// it the selection, the current cell, the keys and the mouse, and no header ever walks the rows.
class TStringGrid : public QAbstractItemView, public Anchorable, public Hintable<TStringGrid>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return m_model->columnCount(); }
    void SetColCount(int columns);
    int RowCount() const { return m_model->rowCount(); }
    void SetRowCount(int rows);
    int FixedRows() const { return m_model->FixedRows(); }
    void SetFixedRows(int rows);
    int DefaultRowHeight() const { return m_rowHeight; }
    void SetDefaultRowHeight(int height);
    int DefaultColWidth() const { return m_colWidth; }
    void SetDefaultColWidth(int width);

    QString Cell(int column, int row) const { return m_model->Cell(column, row); }
    void SetCell(int column, int row, const QString &text) { m_model->SetCell(column, row, text); }

    // The current cell: the first normal row until the user picks another.
    int Row() const { return currentIndex().row(); }
    int Col() const { return currentIndex().column(); }

    // The first normal row in view; the vertical scroll bar counts from the first normal row.
    int TopRow() const;
    // The first column in view; the horizontal scroll bar counts whole columns.
    int LeftCol() const;

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void rowsInserted(const QModelIndex &parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    StringGridRows Rows() const;
    int ColumnLeft(int column) const; // in the view
    int ColumnAt(int x) const;        // -1 where there is none
    bool OnANormalRow(QPoint point) const;
    void RowsChanged(int first, int end); // rows from first on, up to end, were added or removed
    void ShowRowCountChange();
    void KeepCurrentCellOnANormalRow();

    static constexpr std::pair<int, int> NoChangedRows{INT_MAX, INT_MIN};

    StringGridModel *m_model;
    int m_rowHeight = 24;
    int m_colWidth = 64;
    std::pair<int, int> m_changedRows = NoChangedRows; // rows [first, last) since the last layout
    bool m_updatingGeometries = false;
    bool m_mouseDown = false; // a press on a cell, until its release
};

} // namespace pelquin
