#pragma once

class QWidget;

namespace components {

// Moves a top-level window so that its frame (title bar and borders included, once a window
// manager has framed it) is centred on the part of its screen that windows may use, clear of
// panels and task bars.
void CentreOnScreen(QWidget &window);

} // namespace components
