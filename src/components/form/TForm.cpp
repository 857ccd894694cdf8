#include "TForm.h"

#include "components/hints/BalloonHintController.h"
#include "components/hints/TBalloonHint.h"
#include "components/layout/AnchorLayout.h"
#include "components/layout/FormLoader.h"
#include "components/platform/WindowPlacement.h"
#include "components/runtime/RunHandler.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace components {

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

int TForm::FontHeight() const
{
    return font().pixelSize() > 0 ? -font().pixelSize() : font().pointSize();
}

void TForm::SetFontHeight(int height)
{
    QFont f = font();
    if (height < 0)
        f.setPixelSize(-height);
    else
        f.setPointSize(height);
    setFont(f);
}

void TForm::LoadLayout(const QString &resourcePath)
{
    LoadFormLayout(*this, m_classes, resourcePath);
    LayOutAnchored();
    AttachHints();
}

void TForm::AttachHints()
{
    QHash<TBalloonHint *, BalloonHintController *> controllers;
    for (QWidget *control : findChildren<QWidget *>()) {
        // A screen reader reads the hint as the control's description.
        if (const QString hint = control->property("Hint").toString(); !hint.isEmpty())
            control->setAccessibleDescription(hint);
        const QString name = control->property("CustomHint").toString();
        if (name.isEmpty())
            continue;
        auto *balloon = findChild<TBalloonHint *>(name);
        if (!balloon)
            throw core::Exception("The hint " + name.toStdString() + " of " +
                                  control->objectName().toStdString() + " is not in the layout");
        BalloonHintController *&controller = controllers[balloon];
        if (!controller)
            controller = new BalloonHintController(*balloon, [this] { return ShowHint(); });
        controller->Watch(control);
    }
}

// A control anchored to the left and the top and aligned to nothing, as every control is unless
// its layout says otherwise, keeps its place by itself: the layout takes only the others, so that
// one sizing itself to its text (TLabel) keeps its own size.
void TForm::LayOutAnchored()
{
    const Anchoring::Anchors stayPut = Anchoring::akLeft | Anchoring::akTop;
    auto *layout = new AnchorLayout(*this, size());
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QVariant anchors = child->property("Anchors");
        const QVariant align = child->property("Align");
        if (!anchors.isValid() && !align.isValid())
            continue;
        const auto anchoredTo =
            anchors.isValid() ? Anchoring::Anchors::fromInt(anchors.toInt()) : stayPut;
        const auto alignedTo = static_cast<Anchoring::Align>(align.toInt());
        if (anchoredTo != stayPut || alignedTo != Anchoring::alNone)
            layout->AddControl(child, anchoredTo, alignedTo);
    }
}

void TForm::Created()
{
    RunHandler([this] { emit OnCreate(this); });
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // A form inside another widget (Designer's canvas, say) is placed by that widget.
    if (isWindow())
        CentreOnScreenOnceFramed(*this);
    FocusFirstTabStop();
}

// A display server that learns nothing of modal windows from Qt may activate this window while
// one blocks it (KWin 5 does on a click on it): the keyboard belongs to the modal window.
void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isWindow() || !isActiveWindow())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == this)
        return;
    const bool blocksThis = modal->windowModality() == Qt::ApplicationModal ||
                            (modal->parentWidget() && modal->parentWidget()->window() == this);
    // Queued: Qt asks for this window's activation itself while it handles the change.
    if (blocksThis)
        QMetaObject::invokeMethod(
            modal,
            [modal = QPointer<QWidget>(modal)] {
                if (modal)
                    modal->activateWindow();
            },
            Qt::QueuedConnection);
}

// The first tab stop starts with the focus, whatever the window system activates first.
void TForm::FocusFirstTabStop()
{
    for (QWidget *next = nextInFocusChain(); next && next != this;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace components
