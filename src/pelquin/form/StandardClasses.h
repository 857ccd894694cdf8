#pragma once

#include "pelquin/KitExport.h"

namespace pelquin {

class ClassRegistry;

/// The kit's standard classes (its controls, the balloon hint and the task dialog) under their
/// layout names.
PELQUIN_KIT_EXPORT void RegisterStandardClasses(ClassRegistry &registry);

} // namespace pelquin
