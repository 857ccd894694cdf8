#pragma once

#include "pelquin/KitExport.h"

namespace pelquin {

class ClassRegistry;

/// The kit's standard controls and components under their layout names.
PELQUIN_KIT_EXPORT void RegisterStandardClasses(ClassRegistry &registry);

} // namespace pelquin
