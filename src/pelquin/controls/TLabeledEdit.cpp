#include "TLabeledEdit.h"

#include <QEvent>

namespace pelquin {

TLabeledEdit::TLabeledEdit(QWidget *parent) : QLineEdit(parent), m_label(new QLabel(parent))
{
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_label->setBuddy(this);
}

TLabeledEdit::~TLabeledEdit()
{
    delete m_label;
}

void TLabeledEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange && m_label) {
        m_label->setParent(parentWidget());
        m_label->setVisible(!isHidden()); // the edit itself is hidden by the move until shown
        PlaceLabel();
    }
}

void TLabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
}

void TLabeledEdit::setEditLabelCaption(const QString &caption)
{
    if (caption == m_label->text())
        return;
    m_label->setText(caption);
    m_label->adjustSize();
    PlaceLabel();
    Q_EMIT EditLabelCaptionChanged();
}

void TLabeledEdit::PlaceLabel()
{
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

} // namespace pelquin
