#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QAbstractItemView>

#include <memory>

namespace pelquin {

struct StringGridRows;
struct TStringGridPrivate;

/// A grid of text cells: fixed rows on top drawn in button face that never scroll, normal rows
/// that scroll beneath them a whole row at a time, one cell selected at a time and only ever on a
/// normal row, nothing editable, resizable or movable, and Tab leaves the grid. Every row has one
/// height and every column one width, so the grid places cells by arithmetic: Qt's item view gives
/// it the selection, the current cell, the keys and the mouse, and no header ever walks the rows.
/// A scroll, by whatever route, moves what is drawn and draws only the rows and columns that come
/// into view; the grid draws nothing for the cell under the pointer, so none is redrawn for it.
/// The grid draws the text of a normal row's cell that is neither selected nor the focused current
/// one itself, as Qt's item delegate would, keeping its laid-out text while the row is in view; in
/// Qt's Fusion and Windows styles it draws a normal row's selected and focused cells too, with the
/// style's item panel and focus frame. Qt's delegate draws the other cells, and every cell under a
/// style sheet. A delegate given with setItemDelegate() (or for a row or a column) draws every cell
/// it is given.
///
/// RowCount() and Cell() answer at once. The observers of the grid's model() hear of rows added
/// together, in one rowsInserted() that also stands for the texts written into them: at the next
/// turn of the event loop, or before, as soon as anyone asks the model for its rows or the grid
/// changes in any other way. A log that takes a line at a time thus costs one announcement per
/// turn, and no reader of the model ever finds fewer rows there than the grid has.
class PELQUIN_KIT_EXPORT TStringGrid : public QAbstractItemView,
                                       public Anchorable<TStringGrid>,
                                       public Hintable<TStringGrid>
{
    Q_OBJECT
    /// The window edges the control keeps its distance to (AnchorableBase::Anchors()).
    Q_PROPERTY(
        pelquin::Anchoring::Anchors Anchors READ Anchors WRITE setAnchors NOTIFY AnchorsChanged)
    /// The window edge the control spans (AnchorableBase::Align()).
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE setAlign NOTIFY AlignChanged)
    /// The control's hint, shown in its balloon (HintableBase::Hint()).
    Q_PROPERTY(QString Hint READ Hint WRITE setHint NOTIFY HintChanged)
    /// Whether the control shows its hint (HintableBase::ShowHint()).
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)
    /// The columns (ColCount()).
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount NOTIFY ColCountChanged)
    /// The rows, fixed ones included (RowCount()).
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount NOTIFY RowCountChanged)
    /// The rows on top that never scroll (FixedRows()).
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows NOTIFY FixedRowsChanged)
    /// Every row's height, in pixels (DefaultRowHeight()).
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight NOTIFY
                   DefaultRowHeightChanged)
    /// Every column's width, in pixels (DefaultColWidth()).
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE setDefaultColWidth NOTIFY
                   DefaultColWidthChanged)

public:
    /// A grid of no rows and no columns, a child of \p parent.
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    /** @{ */
    /// The columns; a negative count is refused and the grid keeps what it had.
    int ColCount() const;
    void setColCount(int columns);
    /** @} */
    /** @{ */
    /// The rows, fixed ones included; a negative count is refused and the grid keeps what it had.
    int RowCount() const;
    void setRowCount(int rows);
    /** @} */
    /** @{ */
    /// The first rows, drawn in button face, which never scroll and take no selection; to a
    /// screen reader they are the table's column headers.
    int FixedRows() const;
    void setFixedRows(int rows);
    /** @} */
    /** @{ */
    /// Every row's height, in pixels.
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int height);
    /** @} */
    /** @{ */
    /// Every column's width, in pixels.
    int DefaultColWidth() const;
    void setDefaultColWidth(int width);
    /** @} */

    /** @{ */
    /// The text of a cell; empty until set.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);
    /** @} */

    /** @{ */
    /// The current cell's row and column: the first normal row until the user picks another.
    int Row() const { return currentIndex().row(); }
    int Col() const { return currentIndex().column(); }
    /** @} */

    /// The first normal row in view; the vertical scroll bar counts from the first normal row.
    int TopRow() const;
    /// The first column in view; the horizontal scroll bar counts whole columns.
    int LeftCol() const;

    /** @{ */
    /// QAbstractItemView's geometry, answered by arithmetic over uniform rows and columns: no
    /// row is walked.
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    /** @} */

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();
    /// ColCount has changed, by setColCount() or through the model.
    void ColCountChanged();
    /// RowCount has changed, by setRowCount(), by rows added or taken away, or through the model.
    void RowCountChanged();
    /// FixedRows has changed.
    void FixedRowsChanged();
    /// DefaultRowHeight has changed.
    void DefaultRowHeightChanged();
    /// DefaultColWidth has changed.
    void DefaultColWidthChanged();

protected:
    /** @{ */
    /// QAbstractItemView's interface for a view of its own: the view scrolls a whole normal row
    /// or column at a time beneath the fixed rows, the keys move the current cell over normal
    /// rows only, one cell is selected at a time, a screen reader follows the current cell, and
    /// rows added in one go are laid out once.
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
    /** @} */
    /** @{ */
    /// The mouse picks cells on normal rows only: a press on a fixed row or below the last row,
    /// or a drag onto one, leaves the current cell where it is.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    /** @} */

private:
    StringGridRows Rows() const;
    int ColumnLeft(int column) const; // in the view
    int ColumnAt(int x) const;        // -1 where there is none
    bool OnANormalRow(QPoint point) const;
    void RowsChanged(int first, int end); // rows from first on, up to end, were added or removed
    void ShowRowCountChange();
    void KeepCurrentCellOnANormalRow();
    void NotifyShapeChanges();

    std::unique_ptr<TStringGridPrivate> const d;
};

} // namespace pelquin
