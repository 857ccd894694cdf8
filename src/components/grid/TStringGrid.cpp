#include "TStringGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace components {

// A hidden header gets no resize events, yet its viewport's size sets the last column's offset:
// the grid lays it out itself.
class TStringGrid::ColumnHeader final : public QHeaderView
{
public:
    explicit ColumnHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}
    using QHeaderView::updateGeometries;
};

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent), m_model(new StringGridModel(this)), m_columnHeader(new ColumnHeader(this))
{
    setHorizontalHeader(m_columnHeader);
    setModel(m_model);
    // QTableView lays out and repaints the whole view for every row its vertical header counts in
    // or out, though below the view nothing but the scroll bar changes. The grid places its rows
    // by arithmetic and repaints only the rows that changed, so that header, hidden and never
    // asked where a row is, keeps its news to itself.
    verticalHeader()->blockSignals(true);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) { RowsChanged(first, RowCount()); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                RowsChanged(first, RowCount() + last - first + 1);
            });
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed section sizes keep appending a row independent of how many rows there are.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setShowGrid(true);
    setAutoScroll(false);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // The corner button sits where the headers meet; with both hidden it has no place.
    if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        corner->hide();
}

void TStringGrid::SetColCount(int columns)
{
    m_model->SetColumnCount(columns);
    KeepCurrentCellOnANormalRow();
}

void TStringGrid::SetRowCount(int rows)
{
    m_model->SetRowCount(rows);
    KeepCurrentCellOnANormalRow();
}

void TStringGrid::SetFixedRows(int rows)
{
    m_model->SetFixedRows(rows);
    KeepCurrentCellOnANormalRow();
}

int TStringGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    if (height == DefaultRowHeight())
        return;
    verticalHeader()->setDefaultSectionSize(height);
    updateGeometries();
    viewport()->update();
}

int TStringGrid::DefaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
}

int TStringGrid::TopRow() const
{
    return FixedRows() + verticalScrollBar()->value();
}

StringGridRows TStringGrid::Rows() const
{
    return {RowCount(), std::min(FixedRows(), RowCount()), std::max(1, DefaultRowHeight()),
            TopRow()};
}

// Drawn as QTableView draws a grid without spans or hidden sections, except that the fixed rows
// stay put and every row has the same height, so the rows in view follow from the top row alone.
// QTableView asks its vertical header, which walks every row once after each append: with a
// million lines that made each new line cost milliseconds.
void TStringGrid::paintEvent(QPaintEvent *event)
{
    const StringGridRows rows = Rows();
    const int columns = ColCount();
    const int lastRow = rows.LastRowInView(viewport()->height());
    if (lastRow < 0 || columns == 0)
        return;
    const int gridSize = showGrid() ? 1 : 0;
    const int contentRight = horizontalHeader()->length() - horizontalHeader()->offset() - 1;
    const int contentBottom = rows.Top(lastRow) + rows.rowHeight - 1;

    QStyleOptionViewItem base;
    initViewItemOption(&base);
    QPainter painter(viewport());
    const QPen gridPen(QColor::fromRgba(static_cast<QRgb>(
                           style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this))),
                       0, gridStyle());

    std::vector<int> inView;
    for (int row = 0; row < rows.fixedRows; ++row)
        inView.push_back(row);
    for (int row = rows.topRow; row <= lastRow; ++row)
        inView.push_back(row);

    for (QRect area : event->region()) {
        area.setRight(std::min(area.right(), contentRight));
        area.setBottom(std::min(area.bottom(), contentBottom));
        if (area.isEmpty())
            continue;
        painter.save();
        painter.setClipRect(area);
        for (const int row : inView) {
            const int y = rows.Top(row);
            if (y > area.bottom() || y + rows.rowHeight <= area.top())
                continue;
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = m_model->index(row, column);
                QStyleOptionViewItem option = base;
                option.rect = QRect(columnViewportPosition(column), y,
                                    columnWidth(column) - gridSize, rows.rowHeight - gridSize);
                if (!option.rect.intersects(area))
                    continue;
                if (selectionModel()->isSelected(index))
                    option.state |= QStyle::State_Selected;
                if (option.state & QStyle::State_Enabled)
                    option.palette.setCurrentColorGroup(QPalette::Normal);
                if (index == currentIndex() && (hasFocus() || viewport()->hasFocus()))
                    option.state |= QStyle::State_HasFocus;
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
                itemDelegateForIndex(index)->paint(&painter, option, index);
            }
            if (showGrid()) {
                painter.setPen(gridPen);
                const int bottom = y + rows.rowHeight - gridSize;
                painter.drawLine(area.left(), bottom, area.right(), bottom);
            }
        }
        if (showGrid()) {
            painter.setPen(gridPen);
            for (int column = 0; column < columns; ++column) {
                const int x = columnViewportPosition(column) + columnWidth(column) - gridSize;
                painter.drawLine(x, area.top(), x, area.bottom());
            }
        }
        painter.restore();
    }
}

// As QTableView lays out a grid whose headers are hidden, except that the vertical scroll bar
// counts normal rows: its value is how many have scrolled away above the first one in view, and
// its largest value shows the last row whole at the bottom.
void TStringGrid::updateGeometries()
{
    if (m_updatingGeometries)
        return;
    m_updatingGeometries = true;

    const QRect area = viewport()->geometry();
    verticalHeader()->setGeometry(area.left(), area.top(), 0, area.height());
    horizontalHeader()->setGeometry(area.left(), area.top(), area.width(), 0);
    m_columnHeader->updateGeometries();

    const StringGridRows rows = Rows();
    QSize room = viewport()->size();
    const QSize most = maximumViewportSize();
    if (most.width() >= horizontalHeader()->length() &&
        rows.MaxTopRow(most.height()) == rows.fixedRows)
        room = most;

    // As many whole columns from the end as fit, at least one.
    int columnsInView = 0;
    for (int width = 0, column = ColCount() - 1; column >= 0; --column) {
        width += columnWidth(column);
        if (width > room.width())
            break;
        ++columnsInView;
    }
    columnsInView = std::max(columnsInView, 1);
    horizontalScrollBar()->setRange(0, std::max(0, ColCount() - columnsInView));
    horizontalScrollBar()->setPageStep(columnsInView);
    if (horizontalScrollBar()->maximum() > 0 &&
        horizontalScrollBar()->value() == horizontalScrollBar()->maximum())
        horizontalHeader()->setOffsetToLastSection();
    else
        horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());

    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(rows.NormalRowsInView(room.height()));
    verticalScrollBar()->setRange(0, rows.MaxTopRow(room.height()) - rows.fixedRows);

    m_updatingGeometries = false;
    QAbstractItemView::updateGeometries();
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    if (dx)
        QTableView::scrollContentsBy(dx, 0);
    // The fixed rows stay where they are; what lies beneath them is a handful of rows to redraw.
    if (dy)
        viewport()->update();
}

QRect TStringGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_model)
        return {};
    const int gridSize = showGrid() ? 1 : 0;
    const StringGridRows rows = Rows();
    return QRect(columnViewportPosition(index.column()), rows.Top(index.row()),
                 columnWidth(index.column()) - gridSize, rows.rowHeight - gridSize);
}

QModelIndex TStringGrid::indexAt(const QPoint &point) const
{
    const int column = columnAt(point.x());
    if (column < 0)
        return {};
    return m_model->index(Rows().RowAt(point.y()), column);
}

QRegion TStringGrid::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QModelIndex &index : selection.indexes())
        region += visualRect(index);
    return region;
}

void TStringGrid::scrollTo(const QModelIndex &index, ScrollHint)
{
    if (!index.isValid() || index.row() < FixedRows())
        return;
    verticalScrollBar()->setValue(Rows().TopRowShowing(index.row(), viewport()->height()) -
                                  FixedRows());
    QScrollBar &columns = *horizontalScrollBar();
    if (index.column() < columns.value())
        columns.setValue(index.column());
    else if (index.column() >= columns.value() + columns.pageStep())
        columns.setValue(index.column() - columns.pageStep() + 1);
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const QModelIndex current = currentIndex();
    const int lastRow = RowCount() - 1;
    const int lastColumn = ColCount() - 1;
    if (lastRow < FixedRows() || lastColumn < 0)
        return {};
    int row = current.isValid() ? current.row() : FixedRows();
    int column = current.isValid() ? current.column() : 0;
    const int page = Rows().NormalRowsInView(viewport()->height());
    switch (action) {
    case MoveUp:
        --row;
        break;
    case MoveDown:
        ++row;
        break;
    case MoveLeft:
    case MovePrevious:
        --column;
        break;
    case MoveRight:
    case MoveNext:
        ++column;
        break;
    case MovePageUp:
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        row = FixedRows();
        break;
    case MoveEnd:
        row = lastRow;
        break;
    }
    return m_model->index(std::clamp(row, FixedRows(), lastRow), std::clamp(column, 0, lastColumn));
}

void TStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Wherever the current cell moves, from the keyboard or a click, the grid shows it whole; a
    // click's cell once the button is up, or the selection would follow the rows under the pointer.
    if (isVisible() && !m_mouseDown)
        scrollTo(current);
}

bool TStringGrid::OnANormalRow(QPoint point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() && index.row() >= FixedRows();
}

// The mouse picks cells on normal rows only: a press on a fixed row or below the last row, or a
// drag onto one, leaves the current cell where it is.
void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    if (OnANormalRow(event->position().toPoint())) {
        m_mouseDown = true;
        QTableView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || OnANormalRow(event->position().toPoint()))
        QTableView::mouseMoveEvent(event);
    else
        event->accept();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (OnANormalRow(event->position().toPoint()))
        QTableView::mouseReleaseEvent(event);
    else
        event->accept();
    if (std::exchange(m_mouseDown, false))
        scrollTo(currentIndex());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (OnANormalRow(event->position().toPoint()))
        QTableView::mouseDoubleClickEvent(event);
    else
        event->accept();
}

void TStringGrid::RowsChanged(int first, int end)
{
    // Many rows added before the events run are laid out once, as QTableView would do it.
    const bool pending = m_changedRows.first <= m_changedRows.second;
    m_changedRows = {std::min(m_changedRows.first, first), std::max(m_changedRows.second, end)};
    if (!pending)
        QMetaObject::invokeMethod(this, &TStringGrid::ShowRowCountChange, Qt::QueuedConnection);
}

void TStringGrid::ShowRowCountChange()
{
    const auto [first, last] = std::exchange(m_changedRows, NoChangedRows);
    const int topBefore = TopRow();
    updateGeometries();
    if (TopRow() != topBefore) { // rows taken away from beneath the view
        viewport()->update();
        return;
    }
    const StringGridRows rows = Rows();
    const int firstShown = std::max(first, rows.topRow);
    if (last <= firstShown)
        return;
    const QRect changed =
        QRect(QPoint(0, rows.Top(firstShown)), QPoint(viewport()->width() - 1, rows.Top(last) - 1))
            .intersected(viewport()->rect());
    if (!changed.isEmpty())
        viewport()->update(changed);
}

void TStringGrid::KeepCurrentCellOnANormalRow()
{
    if (currentIndex().isValid() && currentIndex().row() >= FixedRows())
        return;
    const QModelIndex first = m_model->index(FixedRows(), 0);
    if (first.isValid())
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
}

} // namespace components
