#pragma once

#include <QAccessible>

class QAccessibleInterface;

namespace pelquin {

// Sends AT-SPI's state-changed events for the states in `changed` that Qt's bridge leaves out,
// with their values now (invisible as AT-SPI's visible); nothing where the bridge is not connected,
// or without Qt D-Bus.
void SendAtSpiStates(QAccessibleInterface *accessible, QAccessible::State changed);

} // namespace pelquin
