/*
 * Keeps a label under the edit by placing it again after each caption change, move and resize;
 * both share a parent, hence coordinates.
 */
#include "TLabeledEdit.h"

namespace components {

TLabeledEdit::TLabeledEdit(QWidget *parent) : QLineEdit(parent), m_label(new QLabel(parent))
{
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_label->setBuddy(this);
}

void TLabeledEdit::setEditLabelCaption(const QString &caption)
{
    m_label->setText(caption);
    m_label->adjustSize();
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    // QRect::bottom() is the last row inside: y 10 and height 20 give 29, so the label goes to 33.
    m_label->move(x(), geometry().bottom() + 1 + LabelSpacing);
}

void TLabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceLabel();
}

} // namespace components
