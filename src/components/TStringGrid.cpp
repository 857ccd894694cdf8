#include "TStringGrid.h"

#include <QHeaderView>

namespace components {

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), m_model(new StringGridModel(this))
{
    setModel(m_model);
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

void TStringGrid::KeepCurrentCellOnANormalRow()
{
    if (currentIndex().isValid() && currentIndex().row() >= FixedRows())
        return;
    const QModelIndex first = m_model->index(FixedRows(), 0);
    if (first.isValid())
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
}

} // namespace components
