#pragma once

namespace pelquin {

class ClassRegistry;

/// The kit's standard controls and components under their layout names.
void RegisterStandardClasses(ClassRegistry &registry);

} // namespace pelquin
