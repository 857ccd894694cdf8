#pragma once

class QWidget;

namespace pelquin {

// Whether the window system places the windows itself and keeps their places from the program
// (Wayland): there a program is not told where its windows are, and a place it asks for would
// only mislead Qt about where they are.
bool CompositorPlacesWindows();

// Centres a window that has just been shown so that its frame (title bar and borders included)
// is centred on the part of its screen that windows may use, clear of panels and task bars, and
// once more when the window manager has settled on that frame, which it puts around the window
// only after it is mapped. Nothing where the compositor places windows.
void CentreOnScreen(QWidget &window);

// Centres a window that has just been shown, and once more when the window manager has settled
// on its frame, which it puts around the window only after it is mapped: on its owner's window
// (its parent widget's) where that shows, kept within the part of the screen windows may use,
// and on that part of the screen otherwise. Nothing where the compositor places windows.
void CentreOnceFramed(QWidget &window);

} // namespace pelquin
