/*
 * Ignores both arguments and does nothing, in a build without Qt D-Bus.
 */
#include "AtSpiStates_p.h"

namespace pelquin {

void SendAtSpiStates(QAccessibleInterface *, QAccessible::State) {}

} // namespace pelquin
