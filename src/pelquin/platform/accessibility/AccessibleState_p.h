#pragma once

#include <QAccessible>

class QAccessibleInterface;

namespace pelquin {

// Tells assistive technology that states of `accessible` changed (`changed` marks which), as a
// QAccessibleStateChangeEvent does. Qt's AT-SPI bridge passes on a change only of checked,
// active, enabled and focused, so where the kit is built with Qt D-Bus it sends a change of
// expanded, collapsed or invisible to AT-SPI itself, on the bridge's own connection: a screen
// reader then hears a details button open and close, and finds what it showed. (For a widget
// shown, the bridge says only that it is showing, and a reader that remembers it as not visible
// passes over it.)
void NotifyStateChanged(QAccessibleInterface *accessible, QAccessible::State changed);

} // namespace pelquin
