#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace pelquin {

// Whether a window's opacity shows. Some Wayland compositors ignore it, Wine does not draw a
// translucent pop-up whose opacity is set, and a platform module without a display server
// (offscreen) cannot show it: a pop-up that fades there paints itself fainter instead.
bool WindowOpacityShows();

// Whether a pop-up that is shown can be moved. Where the compositor places windows, a shown
// pop-up keeps the place it was made at (Qt 6.4 on Wayland): one that has to move is shown anew.
bool ShownPopupsMove();

// Whether a pop-up that goes is hidden only once the display server has taken its last frame
// (DrawnThenHidden): with Qt's Wayland module.
bool PopupsHideOnceDrawn();

// The area a pop-up of the window holding `owner` must keep within when it shows near the
// pointer: the pointer's screen. Where the compositor places windows, a client is not told where
// its window lies, and the compositor slides or flips a pop-up that would leave the screen: there
// the pop-up keeps within its window, which the compositor keeps on the screen.
QRect PopupArea(const QWidget *owner, QPoint pointer);

} // namespace pelquin
