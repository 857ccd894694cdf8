#pragma once

namespace components {

class ClassRegistry;

// The kit's standard controls and components under their layout names.
void RegisterStandardClasses(ClassRegistry &registry);

} // namespace components
