#include "WindowPlacement_p.h"

#include "DisplayServer_p.h"
#include "FrameExtents_p.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace pelquin {
namespace {

// Where a window's frame is centred: on its owner's frame where the owner shows, otherwise on the
// part of the screen that windows may use.
QRect CentringArea(const QWidget &window)
{
    const QWidget *owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return owner->frameGeometry();
    return window.screen() ? window.screen()->availableGeometry() : QRect();
}

// The frame's place centred on the area, moved back within the usable part of the screen where
// it would reach past it (an owner near an edge), its top-left corner first.
QRect CentredFrame(const QWidget &window, QRect frame)
{
    frame.moveCenter(CentringArea(window).center());
    if (const QScreen *screen = window.screen()) {
        const QRect usable = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), usable.right()));
        frame.moveBottom(std::min(frame.bottom(), usable.bottom()));
        frame.moveLeft(std::max(frame.left(), usable.left()));
        frame.moveTop(std::max(frame.top(), usable.top()));
    }
    return frame;
}

void Centre(QWidget &window)
{
    if (CompositorPlacesWindows() || CentringArea(window).isEmpty())
        return;
    window.move(CentredFrame(window, window.frameGeometry()).topLeft());
}

// The same as Centre for a frame whose extents are known before Qt's own idea of the frame
// catches up: Qt's xcb plugin refreshes its frame margins on a ConfigureNotify only.
void CentreFrame(QWidget &window, const QMargins &frame)
{
    QWindow *handle = window.windowHandle();
    if (!handle || CentringArea(window).isEmpty())
        return;
    const QRect outer = CentredFrame(window, window.geometry().marginsAdded(frame));
    handle->setPosition(outer.topLeft() + QPoint(frame.left(), frame.top()));
}

// Centres its window once more when the frame is known, then goes: on X from the extents the
// window manager announces; elsewhere at the window's first activation, which a manager gives
// only once it has framed the window.
class CentringOnceFramed : public QObject
{
public:
    explicit CentringOnceFramed(QWidget &window) : QObject(&window), m_window(window)
    {
        m_extents = WatchFrameExtents(*window.windowHandle(), [this](const QMargins &frame) {
            CentreFrame(m_window, frame);
            deleteLater();
        });
        if (!m_extents)
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            m_window.removeEventFilter(this);
            Centre(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window;
    std::unique_ptr<QObject> m_extents;
};

} // namespace

bool CompositorPlacesWindows()
{
    return CurrentDisplayServer() == DisplayServer::Wayland;
}

void CentreOnScreen(QWidget &window)
{
    if (CompositorPlacesWindows())
        return;
    if (const QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void CentreOnceFramed(QWidget &window)
{
    Centre(window);
    if (!CompositorPlacesWindows() && window.windowHandle())
        new CentringOnceFramed(window);
}

} // namespace pelquin
