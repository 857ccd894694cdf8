#include "LayoutBuilder.h"

#include "Anchoring.h"
#include "ClassRegistry.h"

#include <QFont>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QWidget>

namespace components {
namespace {

// The class's own enumeration for a property it declares; for the properties any control may
// carry, the kit's enumeration of that name.
QMetaEnum EnumerationOf(const QWidget &widget, const LayoutProperty &property)
{
    const QMetaObject &meta = *widget.metaObject();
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

// Each key bare or qualified by its own class, as written by hand (TTaskDialog::tcbOk) or by
// Designer 6.4 (components::TTaskDialog::tcbOk), and then by its enumeration's name, as Designer
// 6.8 writes it (components::Anchoring::AnchorKind::akTop); never by another's.
int EnumerationValue(const QWidget &widget, const LayoutProperty &property,
                     const EnumerationKeys &written)
{
    const QMetaEnum enumeration = EnumerationOf(widget, property);
    if (enumeration.isFlag() != written.isSet)
        FailAtLine(property.line, QStringLiteral("%1 is written as <%2>")
                                      .arg(QLatin1String(property.name),
                                           QLatin1String(enumeration.isFlag() ? "set" : "enum")));
    const QString fullScope = QString::fromLatin1(enumeration.scope()) + QStringLiteral("::");
    const QString scope = fullScope.section(QStringLiteral("::"), -2);
    const QString ownName = QString::fromLatin1(enumeration.enumName()) + QStringLiteral("::");
    int value = 0;
    for (QString key : written.keys) {
        if (key.startsWith(fullScope))
            key.remove(0, fullScope.size());
        else if (key.startsWith(scope))
            key.remove(0, scope.size());
        if (key.startsWith(ownName))
            key.remove(0, ownName.size());
        bool known = false;
        const int keyValue = enumeration.keyToValue(key.toLatin1().constData(), &known);
        if (!known || key.contains(QLatin1Char(':')))
            FailAtLine(
                property.line,
                QStringLiteral("%1 is not a value of %2").arg(key, QLatin1String(property.name)));
        value |= keyValue;
    }
    return value;
}

QFont FontFrom(const QWidget &widget, const FontParts &parts)
{
    QFont font = widget.font();
    if (parts.family)
        font.setFamily(*parts.family);
    // Designer writes -1 for a size the font leaves to its widget (a form's FontHeight, say).
    if (parts.pointSize && *parts.pointSize > 0)
        font.setPointSize(*parts.pointSize);
    if (parts.bold)
        font.setBold(*parts.bold);
    if (parts.italic)
        font.setItalic(*parts.italic);
    return font;
}

QVariant ValueFor(const QWidget &widget, const LayoutProperty &property)
{
    return std::visit(
        [&](const auto &value) -> QVariant {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, FontParts>)
                return FontFrom(widget, value);
            else if constexpr (std::is_same_v<Value, EnumerationKeys>)
                return EnumerationValue(widget, property, value);
            else
                return QVariant::fromValue(value);
        },
        property.value);
}

// Whether the property holds one of an enumeration's values: a Qt property of an enumeration's
// type, or one the kit reads by the name of its own enumeration (Anchors, Align).
bool TakesEnumeration(const QWidget &widget, const QByteArray &name)
{
    const QMetaObject &meta = *widget.metaObject();
    if (const int index = meta.indexOfProperty(name.constData()); index >= 0)
        return meta.property(index).isEnumType();
    return Anchoring::staticMetaObject.indexOfEnumerator(name.constData()) >= 0;
}

// A Qt property when the class has one, otherwise a dynamic property the kit reads by name. An
// enumeration is only ever given by its keys: a number would pass Qt's conversion unchecked.
void Apply(QWidget &widget, const LayoutProperty &property)
{
    if (!std::holds_alternative<EnumerationKeys>(property.value) &&
        TakesEnumeration(widget, property.name))
        FailAtLine(
            property.line,
            QStringLiteral("%1 is written as <%2>")
                .arg(QLatin1String(property.name),
                     QLatin1String(EnumerationOf(widget, property).isFlag() ? "set" : "enum")));
    const QVariant value = ValueFor(widget, property);
    const QMetaObject &meta = *widget.metaObject();
    const int index = meta.indexOfProperty(property.name.constData());
    if (index < 0)
        widget.setProperty(property.name.constData(), value);
    else if (!meta.property(index).write(&widget, value))
        FailAtLine(property.line,
                   QStringLiteral("%1 cannot hold that value").arg(QLatin1String(property.name)));
}

class LayoutBuilder
{
public:
    LayoutBuilder(QWidget &window, const ClassRegistry &registry)
        : m_window(window), m_registry(registry)
    {
    }

    void Build(const Layout &layout)
    {
        Fill(m_window, layout.window);
        QWidget *previous = nullptr;
        for (const LayoutTabStop &stop : layout.tabStops) {
            QWidget *next = Named<QWidget>(stop.name, stop.line);
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
        for (const LayoutConnection &connection : layout.connections)
            Connect(connection);
    }

private:
    void Fill(QWidget &widget, const LayoutControl &control)
    {
        widget.setObjectName(control.name);
        for (const LayoutProperty &property : control.properties) {
            // A component that is a window of its own (a balloon, a dialog) places itself when
            // it shows; Designer stores a place for it all the same, its place on the form there.
            if (&widget != &m_window && widget.isWindow() && property.name == "geometry")
                continue;
            Apply(widget, property);
            if (&widget == &m_window)
                KeepWindowShowable(property);
        }
        for (const LayoutControl &child : control.children) {
            QWidget *made = m_registry.Create(child.className, &widget);
            if (!made)
                FailAtLine(child.line, QStringLiteral("%1 is of the unknown class %2")
                                           .arg(child.name, child.className));
            Fill(*made, child);
        }
    }

    // Whichever property makes the window larger (its geometry, its minimum width, ...) is the
    // one to blame.
    void KeepWindowShowable(const LayoutProperty &property) const
    {
        const QSize size = m_window.size();
        if (size.width() > kLargestWindow || size.height() > kLargestWindow)
            FailAtLine(property.line, QStringLiteral("a window of %1 x %2 is larger than %3 x %3")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(kLargestWindow));
    }

    void Connect(const LayoutConnection &connection)
    {
        // Looked up as QObject, so a Qt layout can be an end of a connection as well as a widget.
        QObject *sender = Named<QObject>(connection.sender, connection.line);
        QObject *receiver = Named<QObject>(connection.receiver, connection.line);
        // Signatures are normalized before the search, since Qt stores them that way: clicked(
        // bool ) with its spaces is found as clicked(bool).
        const int signalIndex = sender->metaObject()->indexOfSignal(
            QMetaObject::normalizedSignature(connection.signal.toLatin1().constData()).constData());
        // indexOfMethod() finds slots, signals and invokable methods alike, so the receiving end
        // may also be a signal.
        const int slotIndex = receiver->metaObject()->indexOfMethod(
            QMetaObject::normalizedSignature(connection.slot.toLatin1().constData()).constData());
        // The indexes are tested first, so that connect() gets only methods that exist. It fails
        // in its turn when the parameters of the two do not fit, and the same message covers the
        // three cases.
        if (signalIndex < 0 || slotIndex < 0 ||
            !QObject::connect(sender, sender->metaObject()->method(signalIndex), receiver,
                              receiver->metaObject()->method(slotIndex)))
            FailAtLine(connection.line, QStringLiteral("cannot connect %1 %2 to %3 %4")
                                            .arg(connection.sender, connection.signal,
                                                 connection.receiver, connection.slot));
    }

    template <class Object> Object *Named(const QString &name, int line) const
    {
        // The window is compared on its own because findChild() searches only what is inside it,
        // at any depth. The type asked for narrows the search: a tab stop that names a Qt layout
        // finds no widget and is reported as missing.
        if (m_window.objectName() == name)
            return &m_window;
        if (auto *object = m_window.findChild<Object *>(name))
            return object;
        FailAtLine(line, QStringLiteral("nothing is named %1").arg(name));
    }

    QWidget &m_window;
    const ClassRegistry &m_registry;
};

} // namespace

void BuildLayout(QWidget &window, const ClassRegistry &registry, const Layout &layout)
{
    LayoutBuilder(window, registry).Build(layout);
}

} // namespace components
