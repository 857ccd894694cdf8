#pragma once

#include "Layout_p.h"

#include <QByteArray>
#include <QHash>

class QObject;
class QWidget;

namespace pelquin {

class ClassRegistry;

// Where each property of each built control was written: the line to name for a fault that
// shows only once the whole layout stands (a balloon named by a hint, say).
using PropertyLines = QHash<const QObject *, QHash<QByteArray, int>>;

// Builds a read layout into a window: its top element is the window itself, every other control
// comes from the class registry, Qt layouts place the controls inside them, an AnchorLayout
// keeps the anchored controls of the window and of every container without a Qt layout in place
// (their Anchors and Align), and the connections bind handlers by name. Throws pelquin::Exception
// "line N: what" at the first control, layout, value or name the program does not have, and at a
// second use of a name.
PropertyLines BuildLayout(QWidget &window, const ClassRegistry &registry, const Layout &layout);

} // namespace pelquin
