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

// What a window is centred on: its owner where the owner shows, or the screen in any case.
enum class Over { OwnerOrScreen, Screen };

// Where a window's frame is centred: on its owner's frame where it is to be and the owner shows,
// otherwise on the part of the screen that windows may use.
QRect CentringArea(const QWidget &window, Over over)
{
    const QWidget *owner = over == Over::OwnerOrScreen && window.parentWidget()
                               ? window.parentWidget()->window()
                               : nullptr;
    if (owner && owner->isVisible())
        return owner->frameGeometry();
    return window.screen() ? window.screen()->availableGeometry() : QRect();
}

// The frame's place centred on the area, moved back within the usable part of the screen where
// it would reach past it (an owner near an edge), its top-left corner first.
QRect CentredFrame(const QWidget &window, QRect frame, Over over)
{
    frame.moveCenter(CentringArea(window, over).center());
    if (const QScreen *screen = window.screen()) {
        const QRect usable = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), usable.right()));
        frame.moveBottom(std::min(frame.bottom(), usable.bottom()));
        frame.moveLeft(std::max(frame.left(), usable.left()));
        frame.moveTop(std::max(frame.top(), usable.top()));
    }
    return frame;
}

void Centre(QWidget &window, Over over)
{
    if (CompositorPlacesWindows() || CentringArea(window, over).isEmpty())
        return;
    window.move(CentredFrame(window, window.frameGeometry(), over).topLeft());
}

// The same as Centre for a frame whose extents are known before Qt's own idea of the frame
// catches up: Qt's xcb plugin refreshes its frame margins on a ConfigureNotify only.
void CentreFrame(QWidget &window, const QMargins &frame, Over over)
{
    QWindow *handle = window.windowHandle();
    if (!handle || CentringArea(window, over).isEmpty())
        return;
    const QRect outer = CentredFrame(window, window.geometry().marginsAdded(frame), over);
    handle->setPosition(outer.topLeft() + QPoint(frame.left(), frame.top()));
}

// Centres its window once more when the frame is known, then goes: on X from the extents the
// window manager announces; elsewhere at the window's first activation, which a manager gives
// only once it has framed the window. It goes as well when the window hides first, so that a
// window shown again is centred for that showing alone.
class CentringOnceFramed : public QObject
{
public:
    CentringOnceFramed(QWidget &window, Over over)
        : QObject(&window), m_window(window), m_over(over)
    {
        window.installEventFilter(this);
        m_extents = WatchFrameExtents(*window.windowHandle(), [this](const QMargins &frame) {
            CentreFrame(m_window, frame, m_over);
            Done();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && !m_extents) {
            Centre(m_window, m_over);
            Done();
        } else if (event->type() == QEvent::Hide) {
            Done();
        }
        return false;
    }

private:
    // The watch goes with this object: it may be telling of the frame at this moment.
    void Done()
    {
        m_window.removeEventFilter(this);
        deleteLater();
    }

    QWidget &m_window;
    const Over m_over;
    std::unique_ptr<QObject> m_extents;
};

void CentreAndOnceFramed(QWidget &window, Over over)
{
    Centre(window, over);
    if (!CompositorPlacesWindows() && window.windowHandle())
        new CentringOnceFramed(window, over);
}

} // namespace

bool CompositorPlacesWindows()
{
    return CurrentDisplayServer() == DisplayServer::Wayland;
}

void CentreOnScreen(QWidget &window)
{
    CentreAndOnceFramed(window, Over::Screen);
}

void CentreOnceFramed(QWidget &window)
{
    CentreAndOnceFramed(window, Over::OwnerOrScreen);
}

} // namespace pelquin
