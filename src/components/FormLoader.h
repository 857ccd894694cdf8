#pragma once

#include <QString>

namespace components {

class ClassRegistry;
class TForm;

// Builds a form from its stored layout: the root element is the form itself, every other element
// comes from the class registry, and the layout's connections bind handlers by name. Throws
// core::Exception naming what went wrong.
void LoadFormLayout(TForm &form, const ClassRegistry &registry, const QString &resourcePath);

} // namespace components
