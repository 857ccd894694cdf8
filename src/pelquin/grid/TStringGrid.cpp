#include "TStringGrid.h"
#include "TStringGrid_p.h"

#include "StringGridAccessible_p.h"
#include "StringGridLines_p.h"
#include "StringGridModel_p.h"
#include "StringGridRows_p.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace pelquin {
namespace {

constexpr int GridLine = 1; // the line right of and below every cell, inside its place

// Moves what the area shows by that much and draws only what comes in; draws it all where the move
// is not known to be by whole cells, or takes everything out of sight.
void MoveDrawn(QWidget &view, const QRect &area, QPoint by, bool byWholeCells)
{
    if (area.isEmpty())
        return;
    if (byWholeCells && std::abs(by.x()) < area.width() && std::abs(by.y()) < area.height())
        view.scroll(by.x(), by.y(), area);
    else
        view.update(area);
}

// Qt's Fusion and Windows styles draw an item that shows text alone as Qt's common style does: the
// item's panel, the text, and the focus frame where it has the focus. In them the grid draws its
// selected and focused cells so itself. Any other style may draw them its own way (the Windows
// system's light selection, with dark text), so there the delegate draws them.
bool DrawsItemsAsCommon(const QStyle &style)
{
    const std::string_view name = style.metaObject()->className();
    return name == "QFusionStyle" || name == "QWindowsStyle";
}

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QAbstractItemView(parent), d(std::make_unique<TStringGridPrivate>())
{
    d->model = new StringGridModel(this);
    d->standardDelegate = itemDelegate();
    static const bool readable = [] {
        QAccessible::installFactory(StringGridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(readable)
    setModel(d->model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setAutoScroll(false);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    d->toldColumns = ColCount();
    d->toldRows = RowCount();
    d->toldFixedRows = FixedRows();
    // Rows added are told of by setRowCount() itself, before the model announces them. Each signal
    // is named in its own call: from a table of member pointers, MinGW's GCC 14 gave connect()
    // addresses of the signals that Qt's DLL did not know as its own ("signal not found").
    connect(d->model, &QAbstractItemModel::rowsRemoved, this, &TStringGrid::NotifyShapeChanges);
    connect(d->model, &QAbstractItemModel::columnsInserted, this, &TStringGrid::NotifyShapeChanges);
    connect(d->model, &QAbstractItemModel::columnsRemoved, this, &TStringGrid::NotifyShapeChanges);
    connect(d->model, &QAbstractItemModel::modelReset, this, &TStringGrid::NotifyShapeChanges);
    // At each scroll Qt's item view repaints the cells that came under the pointer and the one
    // that left it, and asks the model to fetch more: the grid draws nothing for the cell under
    // the pointer, and its model holds every row, so a scroll draws only the rows coming in. Qt
    // 6.4 connects the scroll bars by the slots' names and Qt 6.8 by member pointers, and a
    // disconnect finds only a connection made its own way: both ways are asked.
    disconnect(verticalScrollBar(), SIGNAL(valueChanged(int)), this,
               SLOT(verticalScrollbarValueChanged(int)));
    disconnect(horizontalScrollBar(), SIGNAL(valueChanged(int)), this,
               SLOT(horizontalScrollbarValueChanged(int)));
    disconnect(verticalScrollBar(), &QScrollBar::valueChanged, this,
               &TStringGrid::verticalScrollbarValueChanged);
    disconnect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
               &TStringGrid::horizontalScrollbarValueChanged);
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::DefaultRowHeight() const
{
    return d->rowHeight;
}

int TStringGrid::DefaultColWidth() const
{
    return d->colWidth;
}

void TStringGrid::NotifyShapeChanges()
{
    if (const int columns = ColCount(); columns != d->toldColumns) {
        d->toldColumns = columns;
        Q_EMIT ColCountChanged();
    }
    if (const int rows = RowCount(); rows != d->toldRows) {
        d->toldRows = rows;
        Q_EMIT RowCountChanged();
    }
    if (const int fixed = FixedRows(); fixed != d->toldFixedRows) {
        d->toldFixedRows = fixed;
        Q_EMIT FixedRowsChanged();
    }
}

int TStringGrid::ColCount() const
{
    return d->model->columnCount();
}

int TStringGrid::RowCount() const
{
    return d->model->RowCount();
}

int TStringGrid::FixedRows() const
{
    return d->model->FixedRows();
}

QString TStringGrid::Cell(int column, int row) const
{
    return d->model->Cell(column, row);
}

void TStringGrid::SetCell(int column, int row, const QString &text)
{
    d->model->SetCell(column, row, text);
}

void TStringGrid::setColCount(int columns)
{
    d->model->SetColumnCount(columns);
    KeepCurrentCellOnANormalRow();
    updateGeometries();
    viewport()->update();
}

void TStringGrid::setRowCount(int rows)
{
    d->model->setRowCount(rows);
    KeepCurrentCellOnANormalRow();
    NotifyShapeChanges(); // at once: the model's observers hear of added rows later
}

void TStringGrid::setFixedRows(int rows)
{
    d->model->setFixedRows(rows);
    KeepCurrentCellOnANormalRow();
    updateGeometries();
    viewport()->update();
    NotifyShapeChanges();
}

void TStringGrid::setDefaultRowHeight(int height)
{
    if (height == d->rowHeight)
        return;
    d->rowHeight = height;
    updateGeometries();
    viewport()->update();
    Q_EMIT DefaultRowHeightChanged();
}

void TStringGrid::setDefaultColWidth(int width)
{
    if (width == d->colWidth)
        return;
    d->colWidth = width;
    updateGeometries();
    viewport()->update();
    Q_EMIT DefaultColWidthChanged();
}

int TStringGrid::TopRow() const
{
    return FixedRows() + verticalScrollBar()->value();
}

int TStringGrid::LeftCol() const
{
    return horizontalScrollBar()->value();
}

StringGridRows TStringGrid::Rows() const
{
    return {RowCount(), std::min(FixedRows(), RowCount()), std::max(1, d->rowHeight), TopRow()};
}

// Scrolled to its far end, the grid shows the last column whole at the right edge.
int TStringGrid::horizontalOffset() const
{
    const QScrollBar &columns = *horizontalScrollBar();
    if (columns.maximum() > 0 && columns.value() == columns.maximum())
        return std::max(0, ColCount() * d->colWidth - viewport()->width());
    return columns.value() * d->colWidth;
}

int TStringGrid::verticalOffset() const
{
    return verticalScrollBar()->value() * Rows().rowHeight;
}

int TStringGrid::ColumnLeft(int column) const
{
    return column * d->colWidth - horizontalOffset();
}

int TStringGrid::ColumnAt(int x) const
{
    const int inContent = x + horizontalOffset();
    if (inContent < 0 || d->colWidth <= 0)
        return -1;
    const int column = inContent / d->colWidth;
    return column < ColCount() ? column : -1;
}

bool TStringGrid::isIndexHidden(const QModelIndex &) const
{
    return false;
}

// The fixed rows stay put and every row has the same height, so the rows in view follow from the
// top row alone: nothing here walks the rows, however many there are.
void TStringGrid::paintEvent(QPaintEvent *event)
{
    const StringGridRows rows = Rows();
    const int columns = ColCount();
    const int lastRow = rows.LastRowInView(viewport()->height());
    if (lastRow < 0 || columns == 0)
        return;
    const int contentRight = ColumnLeft(columns) - 1;
    const int contentBottom = rows.Top(lastRow) + rows.rowHeight - 1;

    QStyleOptionViewItem base;
    initViewItemOption(&base);
    base.showDecorationSelected = true;
    QPainter painter(viewport());
    const QColor gridColour = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this)));
    const qreal ratio = painter.device()->devicePixelRatio();

    // A plain cell's text takes the colour Qt's delegate gives it.
    const QPalette::ColorGroup group = !(base.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : base.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QColor plainText = base.palette.color(group, QPalette::Text);
    const QColor selectedText = base.palette.color(group, QPalette::HighlightedText);
    d->cells.Begin(base.font, style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1,
                   qsizetype{lastRow - rows.topRow + 1 + rows.fixedRows} * columns);
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    // A style sheet may give items a look of their own, which only the delegate knows.
    const bool ownCells = !style()->inherits("QStyleSheetStyle");
    const bool ownItems = ownCells && DrawsItemsAsCommon(*style());

    std::vector<int> inView;
    for (int row = 0; row < rows.fixedRows; ++row)
        inView.push_back(row);
    for (int row = rows.topRow; row <= lastRow; ++row)
        inView.push_back(row);

    // A grid line runs a pixel past the area, cut by the clip: at a device pixel ratio above 1 a
    // line to the area's last logical pixel leaves its last device pixels bare, which a scroll
    // would then carry into the middle of the view.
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
                const QModelIndex index = d->model->index(row, column);
                const QRect rect = visualRect(index);
                if (!rect.intersects(area))
                    continue;
                const bool selected = selectionModel()->isSelected(index);
                const bool focused = index == current && focus;
                QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
                const bool plain = !selected && !focused;
                const bool own = ownCells && row >= rows.fixedRows &&
                                 delegate == d->standardDelegate && (plain || ownItems);
                const qsizetype cell = qsizetype{row} * columns + column;
                if (own && plain) {
                    d->cells.Draw(painter, rect, cell, d->model->Cell(column, row), plainText);
                    continue;
                }
                QStyleOptionViewItem option = base;
                option.rect = rect;
                if (selected)
                    option.state |= QStyle::State_Selected;
                if (option.state & QStyle::State_Enabled)
                    option.palette.setCurrentColorGroup(QPalette::Normal);
                if (focused)
                    option.state |= QStyle::State_HasFocus;
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
                if (own) {
                    option.index = index;
                    option.text = d->model->Cell(column, row);
                    option.features |= QStyleOptionViewItem::HasDisplay;
                    d->cells.DrawItem(painter, *style(), this, option, cell,
                                      selected ? selectedText : plainText);
                } else {
                    delegate->paint(&painter, option, index);
                }
            }
            const int bottom = y + rows.rowHeight - GridLine;
            painter.fillRect(
                StringGridLineCover({area.left(), bottom}, {area.right() + 1, bottom}, ratio),
                gridColour);
        }
        for (int column = 0; column < columns; ++column) {
            const int x = ColumnLeft(column) + d->colWidth - GridLine;
            painter.fillRect(StringGridLineCover({x, area.top()}, {x, area.bottom() + 1}, ratio),
                             gridColour);
        }
        painter.restore();
    }
}

// The scroll bars count whole columns and normal rows: the vertical one's value is how many normal
// rows have scrolled away above the first one in view, and its largest value shows the last row
// whole at the bottom.
void TStringGrid::updateGeometries()
{
    if (d->updatingGeometries)
        return;
    d->updatingGeometries = true;

    const StringGridRows rows = Rows();
    QSize room = viewport()->size();
    const QSize most = maximumViewportSize();
    if (most.width() >= ColCount() * d->colWidth && rows.MaxTopRow(most.height()) == rows.fixedRows)
        room = most;

    // As many whole columns as fit, at least one.
    const int columnsInView =
        std::max(1, std::min(ColCount(), d->colWidth > 0 ? room.width() / d->colWidth : 1));
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setPageStep(columnsInView);
    horizontalScrollBar()->setRange(0, std::max(0, ColCount() - columnsInView));

    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(rows.NormalRowsInView(room.height()));
    verticalScrollBar()->setRange(0, rows.MaxTopRow(room.height()) - rows.fixedRows);

    d->updatingGeometries = false;
    QAbstractItemView::updateGeometries();
}

// What is drawn moves with the rows and columns, as in Qt's own views, and only what comes into
// view is drawn: the fixed rows stay where they are, and a jump past the view draws it once. Qt
// gives the scroll bars' moves, old value less new, which are whole rows and columns.
void TStringGrid::scrollContentsBy(int dx, int dy)
{
    QWidget &view = *viewport();
    if (dx != 0) {
        // Only a column's width apart while neither end is the far one, which shows the last
        // column whole at the right edge.
        const QScrollBar &columns = *horizontalScrollBar();
        const bool byWholeColumns =
            std::max(columns.value(), columns.value() + dx) < columns.maximum();
        MoveDrawn(view, view.rect(), QPoint(dx * d->colWidth, 0), byWholeColumns);
    }
    if (dy != 0) {
        const StringGridRows rows = Rows();
        MoveDrawn(view, view.rect().adjusted(0, rows.fixedRows * rows.rowHeight, 0, 0),
                  QPoint(0, dy * rows.rowHeight), true);
    }
}

QRect TStringGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != d->model)
        return {};
    const StringGridRows rows = Rows();
    return QRect(ColumnLeft(index.column()), rows.Top(index.row()), d->colWidth - GridLine,
                 rows.rowHeight - GridLine);
}

QModelIndex TStringGrid::indexAt(const QPoint &point) const
{
    const int column = ColumnAt(point.x());
    if (column < 0)
        return {};
    return d->model->index(Rows().RowAt(point.y()), column);
}

// One cell at a time, on a normal row: the one under the pointer, which Qt's item view passes as
// the far corner of the rectangle it asks for.
void TStringGrid::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QModelIndex index = indexAt(rect.bottomRight());
    if (index.isValid() && index.row() >= FixedRows())
        selectionModel()->select(index, command);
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
    return d->model->index(std::clamp(row, FixedRows(), lastRow),
                           std::clamp(column, 0, lastColumn));
}

void TStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // A screen reader follows the focus from cell to cell.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current.row() * ColCount() + current.column());
        QAccessible::updateAccessibility(&focus);
    }
    // Wherever the current cell moves, from the keyboard or a click, the grid shows it whole; a
    // click's cell once the button is up, or the selection would follow the rows under the pointer.
    if (isVisible() && !d->mouseDown)
        scrollTo(current);
}

bool TStringGrid::OnANormalRow(QPoint point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() && index.row() >= FixedRows();
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    if (OnANormalRow(event->position().toPoint())) {
        d->mouseDown = true;
        QAbstractItemView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || OnANormalRow(event->position().toPoint()))
        QAbstractItemView::mouseMoveEvent(event);
    else
        event->accept();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (OnANormalRow(event->position().toPoint()))
        QAbstractItemView::mouseReleaseEvent(event);
    else
        event->accept();
    if (std::exchange(d->mouseDown, false))
        scrollTo(currentIndex());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (OnANormalRow(event->position().toPoint()))
        QAbstractItemView::mouseDoubleClickEvent(event);
    else
        event->accept();
}

void TStringGrid::rowsInserted(const QModelIndex &parent, int first, int last)
{
    QAbstractItemView::rowsInserted(parent, first, last);
    RowsChanged(first, RowCount());
}

void TStringGrid::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, first, last);
    RowsChanged(first, RowCount());
}

void TStringGrid::RowsChanged(int first, int end)
{
    // Many rows added before the events run are laid out once.
    const bool pending = d->changedRows.first <= d->changedRows.second;
    d->changedRows = {std::min(d->changedRows.first, first), std::max(d->changedRows.second, end)};
    if (!pending)
        QMetaObject::invokeMethod(this, &TStringGrid::ShowRowCountChange, Qt::QueuedConnection);
}

void TStringGrid::ShowRowCountChange()
{
    const auto [first, last] = std::exchange(d->changedRows, TStringGridPrivate::NoChangedRows);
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
    const QModelIndex first = d->model->index(FixedRows(), 0);
    if (first.isValid())
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
}

} // namespace pelquin
