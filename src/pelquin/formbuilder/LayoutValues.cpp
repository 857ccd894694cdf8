/*
 * Turns the values read from a layout into what Qt's property system takes, and writes them to
 * live objects. Apply is the way in for a property: it finds the name in the object's meta-object,
 * checks that the written type suits it, has ValueFor convert the value and then writes it.
 * Enumerations, sets and size policies all pass through KeysValue, which translates the written
 * keys into an int by means of a QMetaEnum. A misfit ends in FailAtLine with the line of the
 * property.
 */
#include "LayoutValues_p.h"

#include "NearestName_p.h"

#include "pelquin/anchoring/Anchoring.h"

#include <QFont>
#include <QMetaProperty>
#include <QSizePolicy>
#include <QWidget>

namespace pelquin {
namespace {

// The class's own enumeration for a property it declares; for the properties any control may
// carry, the kit's enumeration of that name.
QMetaEnum EnumerationOf(const QObject &object, const LayoutProperty &property)
{
    // The class's declaration comes first. Only a name it does not declare falls through to the
    // kit, which is how Anchors on a plain container, a dynamic property, still finds its keys.
    const QMetaObject &meta = *object.metaObject();
    if (const int index = meta.indexOfProperty(property.name.constData()); index >= 0) {
        if (!meta.property(index).isEnumType())
            FailAtLine(property.line,
                       QStringLiteral("%1 takes no enumeration").arg(QLatin1String(property.name)));
        return meta.property(index).enumerator();
    }
    const QMetaObject &kit = Anchoring::staticMetaObject;
    const int index = kit.indexOfEnumerator(property.name.constData());
    if (index < 0)
        FailAtLine(property.line,
                   QStringLiteral("%1 takes no enumeration").arg(QLatin1String(property.name)));
    return kit.enumerator(index);
}

// The namespace the kit's classes had before 2.0, which forms saved by Designer then still carry
// (components::Anchoring::akTop).
QString KitScopeBefore2(const QString &fullScope)
{
    // "pelquin::Anchoring::" becomes "components::Anchoring::". A scope outside the kit, such as
    // "Qt::", gives an empty string, which KeysValue must not try as a prefix because every key
    // starts with it.
    const QString kit = QStringLiteral("pelquin::");
    return fullScope.startsWith(kit) ? QStringLiteral("components::") + fullScope.mid(kit.size())
                                     : QString();
}

// The result is a plain int, which QMetaProperty::write accepts for a property of an enumeration's
// type.
int EnumerationValue(const QObject &object, const LayoutProperty &property,
                     const EnumerationKeys &written)
{
    return KeysValue(EnumerationOf(object, property), written, QLatin1String(property.name),
                     property.line);
}

// Both directions use the same Policy enumeration; the names passed along only tell a message
// which of the two was wrong.
QSizePolicy SizePolicyFrom(const SizePolicyParts &parts, int line)
{
    const QMetaEnum policy = EnumerationNamed(QSizePolicy::staticMetaObject, "Policy");
    QSizePolicy sizePolicy(
        static_cast<QSizePolicy::Policy>(KeysValue(policy, parts.horizontal, "hsizetype", line)),
        static_cast<QSizePolicy::Policy>(KeysValue(policy, parts.vertical, "vsizetype", line)));
    sizePolicy.setHorizontalStretch(parts.horizontalStretch);
    sizePolicy.setVerticalStretch(parts.verticalStretch);
    return sizePolicy;
}

// Starts from the font the widget has now and changes only the parts that were written, so a bare
// <bold> keeps family and size. An object that is no widget starts from the default font.
QFont FontFrom(const QObject &object, const FontParts &parts)
{
    const auto *widget = qobject_cast<const QWidget *>(&object);
    QFont font = widget ? widget->font() : QFont();
    if (parts.family)
        font.setFamily(*parts.family);
    // Designer writes -1 for a size the font leaves to its widget (a form's FontHeight, say).
    if (parts.pointSize && *parts.pointSize > 0)
        font.setPointSize(*parts.pointSize);
    if (parts.bold)
        font.setBold(*parts.bold);
    if (parts.italic)
        font.setItalic(*parts.italic);
    if (parts.underline)
        font.setUnderline(*parts.underline);
    if (parts.strikeOut)
        font.setStrikeOut(*parts.strikeOut);
    return font;
}

// Only fonts, enumerations and size policies need converting, some with the help of the object.
// The remaining types go into the QVariant as they are.
QVariant ValueFor(const QObject &object, const LayoutProperty &property)
{
    return std::visit(
        [&](const auto &value) -> QVariant {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, FontParts>)
                return FontFrom(object, value);
            else if constexpr (std::is_same_v<Value, EnumerationKeys>)
                return EnumerationValue(object, property, value);
            else if constexpr (std::is_same_v<Value, SizePolicyParts>)
                return QVariant::fromValue(SizePolicyFrom(value, property.line));
            else
                return QVariant::fromValue(value);
        },
        property.value);
}

// Whether the property holds one of an enumeration's values: a Qt property of an enumeration's
// type, or one the kit reads by the name of its own enumeration (Anchors, Align).
bool TakesEnumeration(const QObject &object, const QByteArray &name)
{
    // Looks in the same order as EnumerationOf, so when this returns true, EnumerationOf finds an
    // enumeration and does not fail.
    const QMetaObject &meta = *object.metaObject();
    if (const int index = meta.indexOfProperty(name.constData()); index >= 0)
        return meta.property(index).isEnumType();
    return Anchoring::staticMetaObject.indexOfEnumerator(name.constData()) >= 0;
}

// Counts from 0 and so includes inherited properties, which are as good a suggestion for a
// misspelt name as the class's own.
QByteArrayList PropertyNames(const QMetaObject &meta)
{
    QByteArrayList names;
    for (int i = 0; i < meta.propertyCount(); ++i)
        names.append(meta.property(i).name());
    return names;
}

} // namespace

// A name that is not found gives an invalid QMetaEnum; nothing fails here.
QMetaEnum EnumerationNamed(const QMetaObject &meta, const char *name)
{
    return meta.enumerator(meta.indexOfEnumerator(name));
}

int KeysValue(const QMetaEnum &enumeration, const EnumerationKeys &written, const QString &what,
              int line)
{
    // Flags must be written as <set> and a plain enumeration as <enum>, even when the set holds a
    // single key.
    if (enumeration.isFlag() != written.isSet)
        FailAtLine(line, QStringLiteral("%1 is written as <%2>")
                             .arg(what, QLatin1String(enumeration.isFlag() ? "set" : "enum")));
    const QString fullScope = QString::fromLatin1(enumeration.scope()) + QStringLiteral("::");
    const QString scopeBefore2 = KitScopeBefore2(fullScope);
    // The last two sections, the second of them empty: "pelquin::Anchoring::" gives "Anchoring::",
    // and "Qt::" stays as it is.
    const QString scope = fullScope.section(QStringLiteral("::"), -2);
    const QString ownName = QString::fromLatin1(enumeration.enumName()) + QStringLiteral("::");
    int value = 0;
    for (QString key : written.keys) {
        // One scope at most is removed: the full one, the older one or the short one.
        // "pelquin::Anchoring::akTop", "components::Anchoring::akTop" and "Anchoring::akTop" all
        // leave "akTop".
        if (key.startsWith(fullScope))
            key.remove(0, fullScope.size());
        else if (!scopeBefore2.isEmpty() && key.startsWith(scopeBefore2))
            key.remove(0, scopeBefore2.size());
        else if (key.startsWith(scope))
            key.remove(0, scope.size());
        // Allows for keys that also name the enumeration: "QSizePolicy::Policy::Expanding" has
        // lost its scope above and here becomes "Expanding".
        if (key.startsWith(ownName))
            key.remove(0, ownName.size());
        bool known = false;
        const int keyValue = enumeration.keyToValue(key.toLatin1().constData(), &known);
        // A colon left over means a scope that is not this enumeration's. It is refused here,
        // whatever keyToValue made of the qualified key.
        if (!known || key.contains(QLatin1Char(':')))
            FailAtLine(line, QStringLiteral("%1 is not a value of %2").arg(key, what));
        // Keys worth 1 and 4 give 5. A plain enumeration has one key, and combining it with 0
        // leaves it unchanged.
        value |= keyValue;
    }
    // An enumeration holds exactly one of its values.
    if (!written.isSet && written.keys.size() != 1)
        FailAtLine(line, QStringLiteral("%1 takes one value").arg(what));
    return value;
}

// Adds a suggestion when NearestName finds one among the given names, and otherwise states the
// plain fault.
[[noreturn]] void FailNoProperty(const QString &className, const QByteArray &name,
                                 const QByteArrayList &names, int line)
{
    const QString why = QStringLiteral("%1 has no property %2").arg(className, QLatin1String(name));
    const QByteArray nearest = NearestName(name, names);
    if (nearest.isEmpty())
        FailAtLine(line, why);
    FailAtLine(line, why + QStringLiteral("; did you mean %1?").arg(QLatin1String(nearest)));
}

// `className` serves only the message; the properties themselves are looked up in the object's
// real class.
void Apply(QObject &object, const QString &className, const LayoutProperty &property)
{
    const QMetaObject &meta = *object.metaObject();
    const int index = meta.indexOfProperty(property.name.constData());
    // An undeclared name passes only if the file marked it as dynamic. Otherwise a typing error
    // would quietly become a new dynamic property.
    if (index < 0 && !property.dynamic)
        FailNoProperty(className, property.name, PropertyNames(meta), property.line);
    // Without this, a <number> for an enumeration could be written as an int and never be checked
    // against its keys.
    if (!std::holds_alternative<EnumerationKeys>(property.value) &&
        TakesEnumeration(object, property.name))
        FailAtLine(
            property.line,
            QStringLiteral("%1 is written as <%2>")
                .arg(QLatin1String(property.name),
                     QLatin1String(EnumerationOf(object, property).isFlag() ? "set" : "enum")));
    const QVariant value = ValueFor(object, property);
    // For a name the class does not declare, setProperty creates the dynamic property. Its result
    // is not tested, as it is false in that case even though the value was stored.
    if (index < 0)
        object.setProperty(property.name.constData(), value);
    else if (!meta.property(index).write(&object, value))
        FailAtLine(property.line,
                   QStringLiteral("%1 cannot hold that value").arg(QLatin1String(property.name)));
}

// For callers that need the number itself. Only <number> will do, since a bool or a text is
// another alternative of the value; both bounds are allowed.
int NumberWithin(const LayoutProperty &property, int least, int most)
{
    const int *number = std::get_if<int>(&property.value);
    if (!number)
        FailAtLine(property.line,
                   QStringLiteral("%1 is written as <number>").arg(QLatin1String(property.name)));
    if (*number < least || *number > most)
        FailAtLine(property.line, QStringLiteral("%1 %2 is outside %3 to %4")
                                      .arg(QLatin1String(property.name))
                                      .arg(*number)
                                      .arg(least)
                                      .arg(most));
    return *number;
}

} // namespace pelquin
