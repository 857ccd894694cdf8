#pragma once

class QWidget;

namespace pelquin {

// Keeps a top-level window above `below` (its transient parent, by which a display server stacks
// it) from every time it shows: showing a window without a parent widget clears a transient parent
// set before. Nothing where `below` is null or has gone.
void StandAbove(QWidget &window, QWidget *below);

} // namespace pelquin
