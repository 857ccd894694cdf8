#include "WindowPlacement.h"

#include "DisplayServer_p.h"
#include "FrameExtents_p.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace pelquin {
namespace {

// The same as CentreOnScreen for a frame whose extents are known before Qt's own idea of the
// frame catches up: Qt's xcb plugin refreshes its frame margins on a ConfigureNotify only.
void CentreFrameOnScreen(QWidget &window, const QMargins &frame)
{
    const QScreen *screen = window.screen();
    QWindow *handle = window.windowHandle();
    if (!screen || !handle)
        return;
    QRect outer = window.geometry().marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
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
            CentreFrameOnScreen(m_window, frame);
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
            CentreOnScreen(m_window);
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

void CentreOnScreenOnceFramed(QWidget &window)
{
    CentreOnScreen(window);
    if (!CompositorPlacesWindows() && window.windowHandle())
        new CentringOnceFramed(window);
}

} // namespace pelquin
