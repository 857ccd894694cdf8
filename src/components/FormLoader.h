#pragma once

#include <QString>

class QWidget;

namespace components {

class ClassRegistry;

// Builds a window from its stored layout: the root element is the window itself, every other
// element comes from the class registry, and the layout's connections bind handlers by name.
// Throws core::Exception naming what went wrong.
void LoadFormLayout(QWidget &form, const ClassRegistry &registry, const QString &resourcePath);

} // namespace components
