/*
 * Leads a click to the form along one path: Qt's clicked signal enters Activate(), which runs the
 * virtual Click() through RunHandler, so an override of Click() is reached the same way.
 */
#include "TButton.h"

#include "ModalResultTarget.h"
#include "components/runtime/RunHandler.h"

#include <QKeyEvent>

namespace components {

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::Activate);
}

void TButton::Click()
{
    // The result is stored before OnClick, so a handler can still replace it.
    if (auto *form = dynamic_cast<ModalResultTarget *>(window()))
        form->SetModalResult(m_modalResult);
    emit OnClick(this);
}

void TButton::Activate()
{
    RunHandler([this] { Click(); });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog Qt's push button ignores Enter; ours clicks, unless a modifier is held.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace components
