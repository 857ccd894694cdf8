/*
 * A window built from a stored layout that keeps its controls in place as it is resized.
 * LoadLayout creates the controls from m_classes, which has to be filled by then, notes the design
 * size and the design geometry of the anchored children, and ties controls to their balloons;
 * Created then emits OnCreate. From there on a resize recomputes the anchored children from those
 * design values, and the first show centres the window and gives the first usable tab stop the
 * focus.
 */
#include "TForm.h"

#include "FormLoader.h"
#include "TApplication.h"
#include "TBalloonHint.h"

#include <QScreen>

#include <algorithm>

namespace components {

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

// The sign tells the unit: -11 stands for 11 pixels, 11 for 11 points.
int TForm::FontHeight() const
{
    return font().pixelSize() > 0 ? -font().pixelSize() : font().pointSize();
}

void TForm::setFontHeight(int height)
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
    // The size the layout gave is the base ApplyAnchors measures from; until it is set, resizes
    // move nothing.
    m_designClientSize = size();
    RecordAnchors();
    AttachHints();
}

void TForm::AttachHints()
{
    for (QWidget *control : findChildren<QWidget *>()) {
        // A screen reader reads the hint as the control's description.
        if (const QString hint = control->property("Hint").toString(); !hint.isEmpty())
            control->setAccessibleDescription(hint);
        const QString name = control->property("CustomHint").toString();
        if (name.isEmpty())
            continue;
        if (auto *balloon = findChild<TBalloonHint *>(name))
            balloon->Watch(control);
        else
            throw core::Exception("The hint " + name.toStdString() + " of " +
                                  control->objectName().toStdString() + " is not in the layout");
    }
}

void TForm::Created()
{
    // RunHandler reports a std::exception thrown by a handler, so it does not reach the caller of
    // Created.
    RunHandler([this] { emit OnCreate(this); });
}

void TForm::RecordAnchors()
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString anchors = child->property("Anchors").toString();
        const bool alignBottom = child->property("Align").toString() == QLatin1String("alBottom");
        if (anchors.isEmpty() && !alignBottom)
            continue;
        const QStringList sides = anchors.split(QLatin1Char(','), Qt::SkipEmptyParts);
        m_anchored.push_back({child, child->geometry(), sides.contains(QLatin1String("akLeft")),
                              sides.contains(QLatin1String("akTop")),
                              sides.contains(QLatin1String("akRight")),
                              sides.contains(QLatin1String("akBottom")), alignBottom});
    }
}

void TForm::ApplyAnchors()
{
    if (m_designClientSize.isEmpty())
        return;
    // Measured from the design size, not the last one, so shrinking a control to 0 loses nothing.
    // 400 wide in the layout and 450 now gives 50: a control anchored left and right grows by 50,
    // one anchored right only moves by 50.
    const int dw = width() - m_designClientSize.width();
    const int dh = height() - m_designClientSize.height();
    for (const AnchoredChild &a : m_anchored) {
        QRect r = a.designGeometry;
        if (a.alignBottom) {
            r = QRect(0, height() - r.height(), width(), r.height());
        } else {
            if (a.right && a.left)
                r.setWidth(std::max(0, r.width() + dw));
            else if (a.right)
                r.translate(dw, 0);
            if (a.bottom && a.top)
                r.setHeight(std::max(0, r.height() + dh));
            else if (a.bottom)
                r.translate(0, dh);
        }
        a.widget->setGeometry(r);
    }
}

void TForm::CentreOnScreen()
{
    if (const QScreen *target = screen()) {
        // Equal to the plain geometry while no frame is known, which is why event() centres again
        // later.
        QRect frame = frameGeometry();
        frame.moveCenter(target->geometry().center());
        move(frame.topLeft());
    }
}

// A window manager frames the window only once it is mapped, and the frame appears without a move
// of the window, so it is looked for on every event until the window is first activated (which a
// manager does after framing it); once known, the frame is centred instead of the client area.
bool TForm::event(QEvent *event)
{
    if (m_awaitingFrame && frameGeometry().size() != size()) {
        // Cleared first, as the move can bring further events into this method.
        m_awaitingFrame = false;
        CentreOnScreen();
    } else if (m_awaitingFrame && event->type() == QEvent::WindowActivate) {
        m_awaitingFrame = false;
    }
    return QWidget::event(event);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ApplyAnchors();
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows leave the place and the focus as they are.
    if (m_shown)
        return;
    m_shown = true;
    m_awaitingFrame = true;
    CentreOnScreen();
    // The first tab stop starts with the focus, whatever the window system activates first.
    if (QWidget *first = nextInFocusChain(); first && first != this) {
        // The focus chain is a ring, so the search ends back at the form when no control
        // qualifies.
        while (first != this && !(first->focusPolicy() & Qt::TabFocus && first->isEnabled() &&
                                  first->isVisibleTo(this)))
            first = first->nextInFocusChain();
        if (first != this)
            first->setFocus(Qt::TabFocusReason);
    }
}

} // namespace components
