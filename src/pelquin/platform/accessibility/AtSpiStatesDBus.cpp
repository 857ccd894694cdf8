#include "AtSpiStates_p.h"

#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace pelquin {
namespace {

// What Qt's bridge names its connection to the accessibility bus, and how it names objects on it
// (Qt 5 and 6 alike): an event must come from that connection, about that path, for a screen
// reader to find its source.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString ApplicationPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// AT-SPI's reference to an object: the bus name that serves it and its path.
QDBusArgument Reference(const QDBusConnection &bus, const QString &path)
{
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

struct StateChange
{
    const char *name; // as AT-SPI names the state
    bool changed;
    bool now;
};

} // namespace

void SendAtSpiStates(QAccessibleInterface *accessible, QAccessible::State changed)
{
    if (!QAccessible::isActive() || !accessible || !accessible->isValid())
        return;
    const QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    const QAccessible::State now = accessible->state();
    const StateChange states[] = {{"expanded", bool(changed.expanded), bool(now.expanded)},
                                  {"collapsed", bool(changed.collapsed), bool(now.collapsed)},
                                  {"visible", bool(changed.invisible), !now.invisible}};
    for (const StateChange &state : states) {
        if (!state.changed)
            continue;
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        signal << QString::fromLatin1(state.name) << int(state.now) << 0
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(Reference(bus, path))))
               << QVariant::fromValue(Reference(bus, ApplicationPath));
        bus.send(signal);
    }
}

} // namespace pelquin
