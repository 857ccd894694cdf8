#pragma once

namespace pelquin {

// Whether controls are drawn with visual styles: yes, unless the program runs with Qt's classic
// "windows" style. Asked at the moment it matters, never remembered.
bool VisualStylesEnabled();

} // namespace pelquin
