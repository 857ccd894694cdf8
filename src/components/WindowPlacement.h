#pragma once

class QMargins;
class QWidget;

namespace components {

// Whether the window system places the windows itself and keeps their places from the program
// (Wayland): there a program is not told where its windows are, and a place it asks for would
// only mislead Qt about where they are.
bool CompositorPlacesWindows();

// Moves a top-level window so that its frame (title bar and borders included, once a window
// manager has framed it) is centred on the part of its screen that windows may use, clear of
// panels and task bars. Nothing where the compositor places windows.
void CentreOnScreen(QWidget &window);
// The same for a frame whose extents are known before Qt's own idea of the frame catches up.
void CentreOnScreen(QWidget &window, const QMargins &frame);

} // namespace components
