/*
 * Keeps a sibling label attached to a line edit. Moves, resizes, a new parent and a new caption
 * all end in PlaceLabel(), which works the position out afresh from the edit's geometry.
 * Visibility is passed on by setVisible() and again after a change of parent.
 */
#include "TLabeledEdit.h"
#include "TLabeledEdit_p.h"

#include <QEvent>

namespace pelquin {

TLabeledEdit::TLabeledEdit(QWidget *parent)
    : QLineEdit(parent), d(std::make_unique<TLabeledEditPrivate>())
{
    d->label = new QLabel(parent);
    d->label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    d->label->setBuddy(this);
}

TLabeledEdit::~TLabeledEdit()
{
    // Being a sibling, the label is not deleted with the edit by Qt; if their parent deleted it
    // first, the QPointer is null and this does nothing.
    delete d->label;
}

QLabel *TLabeledEdit::EditLabel() const
{
    return d->label;
}

QString TLabeledEdit::EditLabelCaption() const
{
    return d->label->text();
}

void TLabeledEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange && d->label) {
        d->label->setParent(parentWidget());
        d->label->setVisible(!isHidden()); // the edit itself is hidden by the move until shown
        PlaceLabel();
    }
}

void TLabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    if (d->label)
        d->label->setVisible(visible);
}

void TLabeledEdit::setEditLabelCaption(const QString &caption)
{
    if (caption == d->label->text())
        return;
    d->label->setText(caption);
    d->label->adjustSize();
    PlaceLabel();
    Q_EMIT EditLabelCaptionChanged();
}

void TLabeledEdit::PlaceLabel()
{
    // QRect::bottom() is the last row inside the edit, hence the + 1: at y 10 and height 20 it is
    // 29, and the label's top is 33.
    d->label->move(x(), geometry().bottom() + 1 + LabelSpacing);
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
