#include "WindowPlacement.h"

#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <QWidget>

namespace components {

void CentreOnScreen(QWidget &window)
{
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
    if (!screen || !handle)
        return;
    QRect outer = window.geometry().marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    handle->setPosition(outer.topLeft() + QPoint(frame.left(), frame.top()));
}

} // namespace components
