/*
 * Both overloads centre the outer frame rectangle, then pass on a corner: QWidget::move() takes
 * the frame's, QWindow::setPosition() the client area's.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <QWidget>

namespace components {

bool CompositorPlacesWindows()
{
    // The prefix also matches variants such as wayland-egl.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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

void CentreOnScreen(QWidget &window, const QMargins &frame)
{
    const QScreen *screen = window.screen();
    QWindow *handle = window.windowHandle();
    if (!screen || !handle || CompositorPlacesWindows())
        return;
    QRect outer = window.geometry().marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    // Steps inside the frame: outer at (100, 50) with margins 4 left and 30 top puts the client
    // area at (104, 80).
    handle->setPosition(outer.topLeft() + QPoint(frame.left(), frame.top()));
}

} // namespace components
