/*
 * Turns a layout's XML into live controls in one forward pass. LoadFormLayout opens the file and
 * LayoutReader walks it: the widget elements recursively, with controls made by the registry and
 * their properties set on the spot, then the tab stops and connections. Those find controls by
 * name, so they have to follow the widgets in the file. The methods that read an element share one
 * cursor, m_xml: they are entered on a start element and leave on the matching end element. Faults
 * in the layout go through Fail, which throws with the current line number, and LoadFormLayout
 * adds the path.
 */
#include "FormLoader.h"

#include "Anchoring.h"
#include "ClassRegistry.h"

#include "core/Exception.h"

#include <QFile>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QRect>
#include <QWidget>
#include <QXmlStreamReader>

namespace components {
namespace {

std::string Utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// Reads the part of the Designer format our layouts use: nested widgets with their properties
// (string, number, bool, rect, font, enum, set), the tab order and the connections. Reading it
// ourselves keeps the Designer runtime, and the OpenGL libraries it drags in, out of the program's
// start.
class LayoutReader
{
public:
    LayoutReader(QWidget &form, const ClassRegistry &registry, QIODevice &file)
        : m_form(form), m_registry(registry), m_xml(&file)
    {
    }

    void Read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("ui"))
            Fail(QStringLiteral("no <ui> element"));
        while (m_xml.readNextStartElement()) {
            // Only the first top-level widget becomes the form; a second one falls through to the
            // skip.
            if (m_xml.name() == QLatin1String("widget") && !m_rootRead)
                ReadWidget(nullptr);
            else if (m_xml.name() == QLatin1String("tabstops"))
                ReadTabStops();
            else if (m_xml.name() == QLatin1String("connections"))
                ReadConnections();
            else
                m_xml.skipCurrentElement();
        }
        // readNextStartElement returns false at an end element and on broken XML alike, so only
        // this check tells a cut-off file from a finished one.
        if (m_xml.hasError())
            Fail(m_xml.errorString());
        if (!m_rootRead)
            Fail(QStringLiteral("no widget"));
    }

    [[noreturn]] void Fail(const QString &why) const
    {
        throw core::Exception(Utf8(QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(why)));
    }

private:
    // Builds one widget element and, by calling itself, those nested in it, so a parent exists
    // before its children. A null parent marks the root: the form itself takes the name and
    // properties, and the root's class name is not looked up.
    void ReadWidget(QWidget *parent)
    {
        const QString className = m_xml.attributes().value(QLatin1String("class")).toString();
        const QString name = m_xml.attributes().value(QLatin1String("name")).toString();
        QWidget *widget = &m_form;
        // Stops here, at the line that names the class: whatever later refers to this control
        // would otherwise speak first, about a fault that is not the real one.
        if (parent && !(widget = m_registry.Create(className, parent)))
            Fail(QStringLiteral("%1 is of the unknown class %2").arg(name, className));
        m_rootRead = true;
        widget->setObjectName(name);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("property"))
                ReadProperty(*widget);
            else if (m_xml.name() == QLatin1String("widget"))
                ReadWidget(widget);
            else
                m_xml.skipCurrentElement();
        }
    }

    // A Qt property when the class has one, otherwise a dynamic property the kit reads by name.
    void ReadProperty(QWidget &widget)
    {
        const QByteArray name = m_xml.attributes().value(QLatin1String("name")).toLatin1();
        if (!m_xml.readNextStartElement())
            Fail(QStringLiteral("property %1 has no value").arg(QLatin1String(name)));
        const QVariant value = ReadValue(widget, name);
        // ReadValue stops at the end of the value element. Without this step the next
        // readNextStartElement would meet the property's end tag, return false and end
        // ReadWidget's loop after the first property.
        m_xml.skipCurrentElement(); // </property>
        const int index = widget.metaObject()->indexOfProperty(name.constData());
        if (index >= 0 && !widget.metaObject()->property(index).write(&widget, value))
            Fail(QStringLiteral("%1 cannot hold that value").arg(QLatin1String(name)));
        if (index < 0)
            widget.setProperty(name.constData(), value);
    }

    QVariant ReadValue(const QWidget &widget, const QByteArray &property)
    {
        // A view into the reader's current element, good only until the next read; the branches
        // therefore test it before reading.
        const auto type = m_xml.name();
        if (type == QLatin1String("enum") || type == QLatin1String("set"))
            return ReadEnumeration(widget, property, type == QLatin1String("set"));
        if (type == QLatin1String("string"))
            return m_xml.readElementText();
        if (type == QLatin1String("number"))
            return ReadNumber(m_xml.readElementText());
        if (type == QLatin1String("bool"))
            return m_xml.readElementText() == QLatin1String("true");
        if (type == QLatin1String("rect")) {
            // moveLeft and moveTop keep the size, and setWidth and setHeight keep the corner, so
            // the parts may come in any order: x 10 and width 100 give columns 10 to 109 either
            // way. A part left out stays 0.
            QRect rect;
            while (m_xml.readNextStartElement()) {
                // Copied, because reading the text moves the reader on and changes what name()
                // refers to.
                const auto part = m_xml.name().toString();
                const int number = ReadNumber(m_xml.readElementText());
                if (part == QLatin1String("x"))
                    rect.moveLeft(number);
                else if (part == QLatin1String("y"))
                    rect.moveTop(number);
                else if (part == QLatin1String("width"))
                    rect.setWidth(number);
                else if (part == QLatin1String("height"))
                    rect.setHeight(number);
            }
            return rect;
        }
        if (type == QLatin1String("font")) {
            // Starts from the widget's present font, so parts the layout leaves out keep their
            // values.
            QFont font = widget.font();
            while (m_xml.readNextStartElement()) {
                const auto part = m_xml.name().toString();
                const QString text = m_xml.readElementText();
                if (part == QLatin1String("family"))
                    font.setFamily(text);
                else if (part == QLatin1String("pointsize"))
                    font.setPointSize(ReadNumber(text));
                else if (part == QLatin1String("bold"))
                    font.setBold(text == QLatin1String("true"));
                else if (part == QLatin1String("italic"))
                    font.setItalic(text == QLatin1String("true"));
            }
            return font;
        }
        Fail(QStringLiteral("values of type %1 are not supported").arg(type));
    }

    // The class's own enumeration for a property it declares; for the properties any control may
    // carry, the kit's enumeration of that name.
    QMetaEnum EnumerationOf(const QWidget &widget, const QByteArray &property) const
    {
        const QMetaObject &meta = *widget.metaObject();
        if (const int index = meta.indexOfProperty(property.constData()); index >= 0) {
            if (!meta.property(index).isEnumType())
                Fail(QStringLiteral("%1 takes no enumeration").arg(QLatin1String(property)));
            return meta.property(index).enumerator();
        }
        const QMetaObject &kit = Anchoring::staticMetaObject;
        const int index = kit.indexOfEnumerator(property.constData());
        if (index < 0)
            Fail(QStringLiteral("%1 takes no enumeration").arg(QLatin1String(property)));
        return kit.enumerator(index);
    }

    // Values as Designer writes them: one key for an enumeration, keys joined by | for a set, each
    // key bare or qualified by its class (TTaskDialog::tcbOk).
    int ReadEnumeration(const QWidget &widget, const QByteArray &property, bool isSet)
    {
        const QString text = m_xml.readElementText().trimmed();
        const QMetaEnum enumeration = EnumerationOf(widget, property);
        // A flag type has to come as a set and a plain enumeration as an enum, so a layout cannot
        // join keys that are not meant to be combined.
        if (enumeration.isFlag() != isSet)
            Fail(QStringLiteral("%1 is written as <%2>")
                     .arg(QLatin1String(property),
                          QLatin1String(enumeration.isFlag() ? "set" : "enum")));
        // The last part alone: the scope components::TTaskDialog gives TTaskDialog.
        const QString scope =
            QString::fromLatin1(enumeration.scope()).section(QStringLiteral("::"), -1);
        int value = 0;
        // An empty set has no keys and gives 0; an empty enum still makes one key, which then
        // fails as unknown.
        const QStringList keys =
            isSet ? text.split(QLatin1Char('|'), Qt::SkipEmptyParts) : QStringList{text};
        for (QString key : keys) {
            key = key.trimmed();
            if (key.startsWith(scope + QStringLiteral("::")))
                key.remove(0, scope.size() + 2);
            bool known = false;
            const int keyValue = enumeration.keyToValue(key.toLatin1().constData(), &known);
            // keyToValue accepts some qualified keys itself; refusing any colon that is left
            // allows no prefix but the scope removed above.
            if (!known || key.contains(QLatin1Char(':')))
                Fail(QStringLiteral("%1 is not a value of %2").arg(key, QLatin1String(property)));
            value |= keyValue;
        }
        return value;
    }

    // The text must be one whole number that fits an int; 12px, an empty text or an overflow fails
    // with the text named.
    int ReadNumber(const QString &text) const
    {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            Fail(QStringLiteral("%1 is not a number").arg(text));
        return number;
    }

    void ReadTabStops()
    {
        // Links neighbours pairwise: stops a, b, c give the calls (a, b) and (b, c). A single stop
        // sets no order.
        QWidget *previous = nullptr;
        while (m_xml.readNextStartElement()) {
            QWidget *next = Named<QWidget>(m_xml.readElementText());
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }

    void ReadConnections()
    {
        while (m_xml.readNextStartElement()) {
            QHash<QString, QString> parts;
            while (m_xml.readNextStartElement()) {
                const QString part = m_xml.name().toString();
                parts.insert(part, m_xml.readElementText());
            }
            Connect(parts.value(QStringLiteral("sender")), parts.value(QStringLiteral("signal")),
                    parts.value(QStringLiteral("receiver")), parts.value(QStringLiteral("slot")));
        }
    }

    void Connect(const QString &senderName, const QString &signal, const QString &receiverName,
                 const QString &slot)
    {
        QObject *sender = Named<QObject>(senderName);
        QObject *receiver = Named<QObject>(receiverName);
        // Normalizing drops needless spaces and const references, so clicked( bool ) in the layout
        // matches the stored clicked(bool).
        const int signalIndex = sender->metaObject()->indexOfSignal(
            QMetaObject::normalizedSignature(signal.toLatin1().constData()).constData());
        const int slotIndex = receiver->metaObject()->indexOfMethod(
            QMetaObject::normalizedSignature(slot.toLatin1().constData()).constData());
        // The indexes are tested first, since method() has nothing valid to give for -1; connect
        // then refuses arguments that do not fit.
        if (signalIndex < 0 || slotIndex < 0 ||
            !QObject::connect(sender, sender->metaObject()->method(signalIndex), receiver,
                              receiver->metaObject()->method(slotIndex)))
            Fail(QStringLiteral("cannot connect %1 %2 to %3 %4")
                     .arg(senderName, signal, receiverName, slot));
    }

    // Returns the form or a control in it, at any depth, and throws rather than return null, so
    // callers use the result unchecked.
    template <class Object> Object *Named(const QString &name) const
    {
        // findChild searches only below the form, so the form's own name is compared first.
        if (m_form.objectName() == name)
            return &m_form;
        if (auto *object = m_form.findChild<Object *>(name))
            return object;
        Fail(QStringLiteral("nothing is named %1").arg(name));
    }

    QWidget &m_form;
    const ClassRegistry &m_registry;
    QXmlStreamReader m_xml;
    bool m_rootRead = false;
};

} // namespace

void LoadFormLayout(QWidget &form, const ClassRegistry &registry, const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw core::Exception("Cannot read the layout " + Utf8(resourcePath));

    LayoutReader reader(form, registry, file);
    // Rethrown to put the path before the line and cause. Nothing is undone: the form keeps what
    // was set before the fault.
    try {
        reader.Read();
    } catch (const core::Exception &error) {
        throw core::Exception("Cannot load the layout " + Utf8(resourcePath) + ", " +
                              error.what());
    }
}

} // namespace components
