#include "AtSpiStates_p.h"

namespace components {

void SendAtSpiStates(QAccessibleInterface *, QAccessible::State) {}

} // namespace components
