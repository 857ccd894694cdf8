/*
 * Leads every click down one path: clicked() runs Activate(), which calls the virtual Click()
 * inside RunHandler(), so an override runs there too. The property setters return early on an
 * unchanged value, so their signals tell of real changes only.
 */
#include "TButton.h"
#include "TButton_p.h"

#include "EnterKey_p.h"
#include "ModalResultTarget.h"
#include "pelquin/runtime/ErrorReport.h"

#include <QKeyEvent>

namespace pelquin {

TButton::TButton(QWidget *parent) : QPushButton(parent), d(std::make_unique<TButtonPrivate>())
{
    setAutoDefault(false);
    QPushButton::setDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::Activate);
}

TButton::~TButton() = default;

int TButton::ModalResult() const
{
    return d->modalResult;
}

void TButton::setModalResult(int result)
{
    if (result == d->modalResult)
        return;
    d->modalResult = result;
    Q_EMIT ModalResultChanged();
}

void TButton::setDefault(bool isDefaultButton)
{
    if (isDefaultButton == isDefault())
        return;
    QPushButton::setDefault(isDefaultButton);
    Q_EMIT DefaultChanged();
}

bool TButton::Cancel() const
{
    return d->cancel;
}

void TButton::setCancel(bool isCancelButton)
{
    if (isCancelButton == d->cancel)
        return;
    d->cancel = isCancelButton;
    Q_EMIT CancelChanged();
}

void TButton::Click()
{
    // The form gets its result before OnClick goes out, so a handler can still replace it. In a
    // window that is no ModalResultTarget, only the signal is raised.
    if (auto *form = dynamic_cast<ModalResultTarget *>(window()))
        form->setModalResult(d->modalResult);
    Q_EMIT OnClick(this);
}

void TButton::Activate()
{
    RunHandler([this] { Click(); });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog Qt's push button ignores Enter; ours clicks, unless a modifier is held.
    if (IsPlainEnter(*event)) {
        event->accept();
        // Goes through clicked() rather than straight to Click(), so other listeners hear it too.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace pelquin
