#include "TStringGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace components {

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), m_model(new StringGridModel(this))
{
    setModel(m_model);
    // A row added or removed repaints only itself; QTableView would lay out and repaint the whole
    // view for each one, though below the view nothing but the scroll bar changes.
    disconnect(verticalHeader(), SIGNAL(sectionCountChanged(int, int)), this,
               SLOT(rowCountChanged(int, int)));
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this,
            &TStringGrid::RowCountChanged);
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

void TStringGrid::setColCount(int columns)
{
    m_model->SetColumnCount(columns);
    KeepCurrentCellOnANormalRow();
}

void TStringGrid::setRowCount(int rows)
{
    m_model->SetRowCount(rows);
    KeepCurrentCellOnANormalRow();
}

void TStringGrid::setFixedRows(int rows)
{
    m_model->SetFixedRows(rows);
    KeepCurrentCellOnANormalRow();
}

int TStringGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TStringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

int TStringGrid::DefaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize();
}

void TStringGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
}

int TStringGrid::RowTop(int row) const
{
    return row * DefaultRowHeight() - verticalHeader()->offset();
}

// Drawn as QTableView draws a grid without spans or hidden sections, except that every row has the
// same height here, so the rows in view follow from the scroll offset alone. QTableView asks its
// vertical header, which walks every row once after each append: with a million lines that made
// each new line cost milliseconds.
void TStringGrid::paintEvent(QPaintEvent *event)
{
    const int rowHeight = DefaultRowHeight();
    const int rows = RowCount();
    const int columns = ColCount();
    if (rows == 0 || columns == 0 || rowHeight <= 0)
        return;
    const int gridSize = showGrid() ? 1 : 0;
    const int offset = verticalHeader()->offset();
    const int contentRight = horizontalHeader()->length() - horizontalHeader()->offset() - 1;
    const int contentBottom = RowTop(rows) - 1;

    QStyleOptionViewItem base;
    initViewItemOption(&base);
    QPainter painter(viewport());
    const QPen gridPen(QColor::fromRgba(static_cast<QRgb>(
                           style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this))),
                       0, gridStyle());

    for (QRect area : event->region()) {
        area.setRight(std::min(area.right(), contentRight));
        area.setBottom(std::min(area.bottom(), contentBottom));
        if (area.isEmpty())
            continue;
        const int firstRow = (offset + area.top()) / rowHeight;
        const int lastRow = std::min(rows - 1, (offset + area.bottom()) / rowHeight);
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = RowTop(row);
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = m_model->index(row, column);
                QStyleOptionViewItem option = base;
                option.rect = QRect(columnViewportPosition(column), y,
                                    columnWidth(column) - gridSize, rowHeight - gridSize);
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
        }
        if (!showGrid())
            continue;
        painter.setPen(gridPen);
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = RowTop(row + 1) - gridSize;
            painter.drawLine(area.left(), y, area.right(), y);
        }
        for (int column = 0; column < columns; ++column) {
            const int x = columnViewportPosition(column) + columnWidth(column) - gridSize;
            painter.drawLine(x, area.top(), x, area.bottom());
        }
    }
}

// As QTableView lays out a grid whose headers are hidden and which scrolls a row at a time, with
// the same shortcut as painting: it would place the vertical header at the first row in view by
// asking where that row starts, a walk over every row after each append.
void TStringGrid::updateGeometries()
{
    if (m_updatingGeometries)
        return;
    m_updatingGeometries = true;

    const QRect area = viewport()->geometry();
    verticalHeader()->setGeometry(area.left(), area.top(), 0, area.height());
    horizontalHeader()->setGeometry(area.left(), area.top(), area.width(), 0);
    // Hidden headers get no resize events, yet their viewports' size sets the last row's offset.
    QMetaObject::invokeMethod(verticalHeader(), "updateGeometries");
    QMetaObject::invokeMethod(horizontalHeader(), "updateGeometries");

    const int rowHeight = std::max(1, DefaultRowHeight());
    const int rows = RowCount();
    QSize room = viewport()->size();
    const QSize most = maximumViewportSize();
    if (most.width() >= horizontalHeader()->length() && most.height() >= rows * rowHeight)
        room = most;

    // As many whole columns and rows from the end as fit, at least one.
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

    const int rowsInView = std::max(std::min(room.height() / rowHeight, rows), 1);
    verticalScrollBar()->setRange(0, std::max(0, rows - rowsInView));
    verticalScrollBar()->setPageStep(rowsInView);
    const int top = verticalScrollBar()->value();
    verticalHeader()->setOffset(top > 0 && top == verticalScrollBar()->maximum()
                                    ? rows * rowHeight - viewport()->height()
                                    : top * rowHeight);

    m_updatingGeometries = false;
    QAbstractItemView::updateGeometries();
}

QRect TStringGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_model)
        return {};
    const int gridSize = showGrid() ? 1 : 0;
    return QRect(columnViewportPosition(index.column()), RowTop(index.row()),
                 columnWidth(index.column()) - gridSize, DefaultRowHeight() - gridSize);
}

void TStringGrid::RowCountChanged(int before, int after)
{
    // Many rows added before the events run are laid out once, as QTableView would do it.
    const bool pending = m_changedRows.first <= m_changedRows.second;
    m_changedRows = {std::min({m_changedRows.first, before, after}),
                     std::max({m_changedRows.second, before, after})};
    if (!pending)
        QMetaObject::invokeMethod(this, &TStringGrid::ShowRowCountChange, Qt::QueuedConnection);
}

void TStringGrid::ShowRowCountChange()
{
    const auto [first, last] = std::exchange(m_changedRows, NoChangedRows);
    const int offsetBefore = verticalHeader()->offset();
    updateGeometries();
    if (verticalHeader()->offset() != offsetBefore) {
        viewport()->update();
        return;
    }
    const QRect changed = QRect(QPoint(0, RowTop(first)), QPoint(viewport()->width() - 1,
                                                                 RowTop(last) - 1))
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
