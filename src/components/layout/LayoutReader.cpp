#include "LayoutReader.h"

#include <QXmlStreamReader>

namespace components {
namespace {

class LayoutReader
{
public:
    explicit LayoutReader(QIODevice &file) : m_xml(&file) {}

    Layout Read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("ui"))
            Fail(QStringLiteral("no <ui> element"));
        Layout layout;
        bool windowRead = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("widget") && !windowRead) {
                layout.window = ReadControl(1);
                windowRead = true;
            } else if (m_xml.name() == QLatin1String("tabstops")) {
                layout.tabStops = ReadTabStops();
            } else if (m_xml.name() == QLatin1String("connections")) {
                layout.connections = ReadConnections();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (m_xml.hasError())
            Fail(m_xml.errorString());
        if (!windowRead)
            Fail(QStringLiteral("no widget"));
        return layout;
    }

private:
    // Text cut short by broken markup is no value to blame: the markup is then the fault.
    [[noreturn]] void Fail(const QString &why) const
    {
        FailAtLine(Line(), m_xml.hasError() ? m_xml.errorString() : why);
    }

    int Line() const { return static_cast<int>(m_xml.lineNumber()); }

    QString Attribute(const char *name) const
    {
        return m_xml.attributes().value(QLatin1String(name)).toString();
    }

    LayoutControl ReadControl(int level)
    {
        if (level > kDeepestNesting)
            Fail(QStringLiteral("controls are nested deeper than %1 levels").arg(kDeepestNesting));
        LayoutControl control{Attribute("class"), Attribute("name"), Line(), {}, {}};
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("property"))
                control.properties.push_back(ReadProperty());
            else if (m_xml.name() == QLatin1String("widget"))
                control.children.push_back(ReadControl(level + 1));
            else
                m_xml.skipCurrentElement();
        }
        return control;
    }

    LayoutProperty ReadProperty()
    {
        LayoutProperty property{Attribute("name").toLatin1(), {}, Line()};
        if (!m_xml.readNextStartElement())
            Fail(QStringLiteral("property %1 has no value").arg(QLatin1String(property.name)));
        property.value = ReadValue();
        m_xml.skipCurrentElement(); // </property>
        return property;
    }

    LayoutValue ReadValue()
    {
        const QString type = m_xml.name().toString();
        if (type == QLatin1String("string"))
            return m_xml.readElementText();
        if (type == QLatin1String("number"))
            return ReadNumber(m_xml.readElementText());
        if (type == QLatin1String("bool"))
            return ReadBool(m_xml.readElementText());
        if (type == QLatin1String("rect"))
            return ReadRect();
        if (type == QLatin1String("font"))
            return ReadFont();
        if (type == QLatin1String("enum"))
            return EnumerationKeys{{m_xml.readElementText().trimmed()}, false};
        if (type == QLatin1String("set"))
            return ReadSet(m_xml.readElementText());
        Fail(QStringLiteral("values of type %1 are not supported").arg(type));
    }

    QRect ReadRect()
    {
        int x = 0, y = 0, width = 0, height = 0;
        ReadParts([&](const QString &part, const QString &text) {
            if (part == QLatin1String("x"))
                x = ReadNumberWithin(part, text, -kLargestExtent, kLargestExtent);
            else if (part == QLatin1String("y"))
                y = ReadNumberWithin(part, text, -kLargestExtent, kLargestExtent);
            else if (part == QLatin1String("width"))
                width = ReadNumberWithin(part, text, 0, kLargestExtent);
            else if (part == QLatin1String("height"))
                height = ReadNumberWithin(part, text, 0, kLargestExtent);
        });
        return QRect(x, y, width, height);
    }

    FontParts ReadFont()
    {
        FontParts font;
        ReadParts([&](const QString &part, const QString &text) {
            if (part == QLatin1String("family"))
                font.family = text;
            else if (part == QLatin1String("pointsize"))
                font.pointSize = ReadNumber(text);
            else if (part == QLatin1String("bold"))
                font.bold = ReadBool(text);
            else if (part == QLatin1String("italic"))
                font.italic = ReadBool(text);
        });
        return font;
    }

    // Values made of named parts (a rectangle, a font, a connection): each child element of the
    // present one, by name, with its text. Parts nobody asks for are passed over.
    // A part holding parts of its own is no part the kit reads: Designer writes the places of a
    // connection's labels on its canvas (<hints>) that way.
    template <typename Take> void ReadParts(Take take)
    {
        while (m_xml.readNextStartElement()) {
            const QString part = m_xml.name().toString();
            take(part, m_xml.readElementText(QXmlStreamReader::SkipChildElements));
        }
    }

    // Keys joined by |; an empty set is no key at all.
    static EnumerationKeys ReadSet(const QString &text)
    {
        EnumerationKeys set{{}, true};
        for (const QString &key : text.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            set.keys.append(key.trimmed());
        return set;
    }

    int ReadNumber(const QString &text) const
    {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            Fail(QStringLiteral("%1 is not a number").arg(text));
        return number;
    }

    int ReadNumberWithin(const QString &what, const QString &text, int least, int most) const
    {
        const int number = ReadNumber(text);
        if (number < least || number > most)
            Fail(QStringLiteral("%1 %2 is outside %3 to %4")
                     .arg(what)
                     .arg(number)
                     .arg(least)
                     .arg(most));
        return number;
    }

    // Only the two words Designer writes: anything else is a typing fault, not false.
    bool ReadBool(const QString &text) const
    {
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            Fail(QStringLiteral("%1 is neither true nor false").arg(text));
        return text == QLatin1String("true");
    }

    std::vector<LayoutTabStop> ReadTabStops()
    {
        std::vector<LayoutTabStop> stops;
        while (m_xml.readNextStartElement()) {
            const int line = Line();
            stops.push_back({m_xml.readElementText(), line});
        }
        return stops;
    }

    std::vector<LayoutConnection> ReadConnections()
    {
        std::vector<LayoutConnection> connections;
        while (m_xml.readNextStartElement()) {
            LayoutConnection connection;
            connection.line = Line();
            ReadParts([&](const QString &part, const QString &text) {
                if (part == QLatin1String("sender"))
                    connection.sender = text;
                else if (part == QLatin1String("signal"))
                    connection.signal = text;
                else if (part == QLatin1String("receiver"))
                    connection.receiver = text;
                else if (part == QLatin1String("slot"))
                    connection.slot = text;
            });
            connections.push_back(connection);
        }
        return connections;
    }

    QXmlStreamReader m_xml;
};

} // namespace

Layout ReadLayout(QIODevice &file)
{
    return LayoutReader(file).Read();
}

} // namespace components
