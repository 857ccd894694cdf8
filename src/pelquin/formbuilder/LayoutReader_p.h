#pragma once

#include "Layout_p.h"

class QIODevice;

namespace pelquin {

// Reads the part of the Designer format our layouts use: nested widgets with their properties
// (string, number, bool, rect, font, enum, set), the tab order and the connections. Reading it
// ourselves keeps the Designer runtime, and the OpenGL libraries it drags in, out of the program's
// start. Throws pelquin::Exception "line N: what" at the first fault of the text itself.
Layout ReadLayout(QIODevice &file);

} // namespace pelquin
