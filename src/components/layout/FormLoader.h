#pragma once

#include <QString>

class QWidget;

namespace components {

class ClassRegistry;

// Reads a stored layout and builds it into the form. Throws core::Exception naming the file, the
// line and what went wrong there.
void LoadFormLayout(QWidget &form, const ClassRegistry &registry, const QString &resourcePath);

} // namespace components
