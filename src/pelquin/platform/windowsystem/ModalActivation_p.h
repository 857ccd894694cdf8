#pragma once

class QWidget;

namespace pelquin {

// Hands activation on to the modal window that blocks `window`, if one does; for a window that
// has just become active. A display server that learns nothing of modal windows from Qt may
// activate a blocked window (KWin 5 does on a click on it), where the keyboard reaches nothing:
// the keyboard belongs to the modal window.
void HandActivationToBlockingModal(QWidget &window);

} // namespace pelquin
