/*
 * Announces changed states first through Qt's own event, then through SendAtSpiStates(); a null
 * interface is ignored.
 */
#include "AccessibleState_p.h"

#include "AtSpiStates_p.h"

#include <QAccessibleEvent>

namespace pelquin {

void NotifyStateChanged(QAccessibleInterface *accessible, QAccessible::State changed)
{
    if (!accessible)
        return;
    QAccessibleStateChangeEvent event(accessible, changed);
    QAccessible::updateAccessibility(&event);
    SendAtSpiStates(accessible, changed);
}

} // namespace pelquin
