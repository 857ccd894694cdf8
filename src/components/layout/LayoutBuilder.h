#pragma once

#include "Layout.h"

class QWidget;

namespace components {

class ClassRegistry;

// Builds a read layout into a window: its top element is the window itself, every other control
// comes from the class registry, and the connections bind handlers by name. Throws
// core::Exception "line N: what" at the first control, value or name the program does not have.
void BuildLayout(QWidget &window, const ClassRegistry &registry, const Layout &layout);

} // namespace components
