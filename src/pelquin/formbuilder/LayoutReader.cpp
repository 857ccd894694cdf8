/*
 * Turns a Designer document into a Layout by pulling it through one QXmlStreamReader; whether a
 * class, property or name exists is left to the builder. Read sorts the parts of <ui>,
 * ReadControl, ReadBox and ReadCell call one another for nested widgets and layouts, and
 * ReadProperty and ReadValue make typed values. They share the reader's position: a method starts
 * on its element's start tag and leaves the reader on the matching end tag, so attributes must be
 * read before the first step forward. Broken markup ends the loops just as an end tag does, and
 * surfaces at the next Fail or at the end of Read.
 */
#include "LayoutReader_p.h"

#include <QXmlStreamReader>

#include <initializer_list>

namespace pelquin {
namespace {

using Names = std::initializer_list<const char *>;

// What Designer writes beside the form that the kit has no use for: who wrote it and why
// (<author>, <comment>), what only uic and Designer read (<class> aside, <customwidgets>,
// <includes>, <exportmacro>, <resources>, <slots>, <designerdata>). docs/layout-format.md lists
// them.
const Names kPassedOver = {"author",   "comment",   "exportmacro",  "customwidgets",
                           "includes", "resources", "designerdata", "slots"};

// Compares whole names, case included; an empty list matches nothing, which is how
// ExpectAttributes({}) refuses every attribute.
bool IsOneOf(QStringView name, Names names)
{
    for (const char *known : names)
        if (name == QLatin1String(known))
            return true;
    return false;
}

// Good for one document: reading moves the stream forward and nothing rewinds it.
class LayoutReader
{
public:
    // The device is read as parsing goes on, not copied up front, so it has to outlive the reader.
    explicit LayoutReader(QIODevice &file) : m_xml(&file) {}

    // Takes the children of <ui> in whatever order they come. An element that is neither read nor
    // listed in kPassedOver is a fault, so that a misspelt one does not vanish silently.
    Layout Read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("ui"))
            Fail(QStringLiteral("no <ui> element"));
        // The format's version, the language uic writes and Designer's own name of the form.
        ExpectAttributes({"version", "language", "displayname"});
        Layout layout;
        bool windowRead = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("widget")) {
                // Checked before the second widget is read, so it can never overwrite the first.
                if (windowRead)
                    Fail(QStringLiteral("a layout holds one window; a second starts here"));
                // The window counts as level 1; each control or layout inside another adds one.
                layout.window = ReadControl(1);
                windowRead = true;
            } else if (m_xml.name() == QLatin1String("class")) {
                // Only the place of <class> is kept, its text is skipped.
                layout.formLine = Line();
                m_xml.skipCurrentElement();
            } else if (m_xml.name() == QLatin1String("tabstops")) {
                layout.tabStops = ReadTabStops();
            } else if (m_xml.name() == QLatin1String("connections")) {
                layout.connections = ReadConnections();
            } else if (IsOneOf(m_xml.name(), kPassedOver)) {
                m_xml.skipCurrentElement();
            } else {
                FailUnknownElement(QStringLiteral("ui"));
            }
        }
        // The loop above also stops at broken markup. Without this check a file cut off after its
        // window would pass as a complete layout.
        if (m_xml.hasError())
            Fail(m_xml.errorString());
        if (!windowRead)
            Fail(QStringLiteral("no widget"));
        // Lines count from 1, so 0 means that no <class> was met; the window's own line then
        // stands in for it.
        if (layout.formLine == 0)
            layout.formLine = layout.window.line;
        return layout;
    }

private:
    // Text cut short by broken markup is no value to blame: the markup is then the fault.
    [[noreturn]] void Fail(const QString &why) const
    {
        FailAtLine(Line(), m_xml.hasError() ? m_xml.errorString() : why);
    }

    // Broken markup found on the way outranks the fault at `line`.
    [[noreturn]] void FailAt(int line, const QString &why) const
    {
        if (m_xml.hasError())
            Fail(m_xml.errorString());
        FailAtLine(line, why);
    }

    // Names the element the reader stands on, so call it before reading that element's text or
    // children.
    [[noreturn]] void FailUnknownElement(const QString &inside) const
    {
        Fail(QStringLiteral("unknown element <%1> in <%2>").arg(m_xml.name(), inside));
    }

    // The line the reader has reached, not the one where the present element began. Whoever needs
    // the start of an element must keep this before reading on.
    int Line() const { return static_cast<int>(m_xml.lineNumber()); }

    // An absent attribute and an empty one both give an empty string; where the difference
    // matters, the callers ask hasAttribute first.
    QString Attribute(const char *name) const
    {
        return m_xml.attributes().value(QLatin1String(name)).toString();
    }

    // Every attribute of the present element is one the kit reads or knowingly passes over.
    void ExpectAttributes(Names known) const
    {
        // The qualified name is compared, so an attribute with a namespace prefix is not mistaken
        // for the plain one. A missing attribute is no fault here.
        for (const QXmlStreamAttribute &attribute : m_xml.attributes())
            if (!IsOneOf(attribute.qualifiedName(), known))
                Fail(QStringLiteral("unknown attribute %1 of <%2>")
                         .arg(attribute.qualifiedName(), m_xml.name()));
    }

    // Controls and layouts share one count: a window at level 1 has its layout at 2 and a control
    // in that layout at 3. As reading recurses once per level or more, the limit also bounds the
    // use of the stack.
    void EnterLevel(int level) const
    {
        if (level > kDeepestNesting)
            Fail(QStringLiteral("controls and layouts are nested deeper than %1 levels")
                     .arg(kDeepestNesting));
    }

    // `native` marks a plain widget Designer made a container of: nothing for the kit.
    LayoutControl ReadControl(int level)
    {
        // Comes before anything is read, so the recursion stops at the first element that is too
        // deep.
        EnterLevel(level);
        ExpectAttributes({"class", "name", "native"});
        // The line is taken here, on the start tag; the loop below moves the reader on.
        LayoutControl control{Attribute("class"), Attribute("name"), Line()};
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("property")) {
                control.properties.push_back(ReadProperty());
            } else if (m_xml.name() == QLatin1String("widget")) {
                // Children keep the order of the file, whether they stand directly in the widget
                // or in cells of its layout. The builder creates them in this order and matches
                // them to their cells by index.
                control.children.push_back(ReadControl(level + 1));
            } else if (m_xml.name() == QLatin1String("layout")) {
                // A control has one top layout, always boxes[0]; further entries are nested in it.
                // ReadBox takes its entry at once, so a list with anything in it means a layout
                // was read.
                if (!control.boxes.empty())
                    Fail(QStringLiteral("%1 has a layout already").arg(control.name));
                ReadBox(control, level + 1);
            } else if (m_xml.name() == QLatin1String("item")) {
                // An <item> directly in a widget is an entry of its list; one inside a <layout> is
                // a cell and goes to ReadCell instead.
                control.items.push_back(ReadListItem());
            } else if (m_xml.name() == QLatin1String("zorder")) {
                // Each <zorder> names one child. The builder raises them in this order, so the
                // last one ends on top.
                ExpectAttributes({});
                control.stacking.push_back({m_xml.readElementText(), Line()});
            } else {
                FailUnknownElement(QStringLiteral("widget"));
            }
        }
        return control;
    }

    // A layout of `owner` with everything it places; nested layouts follow it in owner.boxes.
    std::size_t ReadBox(LayoutControl &owner, int level)
    {
        EnterLevel(level);
        ExpectAttributes({"class", "name", "stretch", "rowstretch", "columnstretch",
                          "rowminimumheight", "columnminimumwidth"});
        LayoutBox box{Attribute("class"), Attribute("name"), Line()};
        // Stretch within what QSizePolicy holds; a row or column no larger than a window.
        box.stretch = ReadNumberList("stretch", 255);
        // An attribute that is absent leaves its list empty, which differs from a list of zeros.
        box.rowStretch = ReadNumberList("rowstretch", 255);
        box.columnStretch = ReadNumberList("columnstretch", 255);
        box.rowMinimumHeight = ReadNumberList("rowminimumheight", kLargestWindow);
        box.columnMinimumWidth = ReadNumberList("columnminimumwidth", kLargestWindow);
        // The place is taken first so that the box comes before the boxes nested in it.
        const std::size_t index = owner.boxes.size();
        // Holds the place until the box is complete. With one layout nested in another, the outer
        // gets index 0 and the inner 1, though the inner is finished first.
        owner.boxes.emplace_back();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("property"))
                box.properties.push_back(ReadProperty());
            else if (m_xml.name() == QLatin1String("item"))
                box.cells.push_back(ReadCell(owner, level));
            else
                FailUnknownElement(QStringLiteral("layout"));
        }
        // Stored by index, not through a reference kept from above: nested boxes grow owner.boxes,
        // and growing may move its elements.
        owner.boxes[index] = std::move(box);
        // The cell that holds this layout keeps the index to find it again.
        return index;
    }

    // Reads one place of a layout and the single thing in it. The thing itself goes into a list of
    // the owning control, and the cell keeps its index there: kind Box points into owner.boxes,
    // Spacer into owner.spacers, and a widget, which leaves kind at its default, into
    // owner.children. So controls in nested layouts are still direct children of the owner.
    LayoutCell ReadCell(LayoutControl &owner, int level)
    {
        ExpectAttributes({"row", "column", "rowspan", "colspan", "alignment"});
        LayoutCell cell;
        cell.line = Line();
        // -1 cannot be written in the file, so it marks a cell without a row or column and stays
        // distinct from row 0. Positions count from 0 and stop one short of kMostLayoutRows; spans
        // count from 1 and may reach it.
        cell.row = ReadAttributeWithin("row", -1, 0, kMostLayoutRows - 1);
        cell.column = ReadAttributeWithin("column", -1, 0, kMostLayoutRows - 1);
        cell.rowSpan = ReadAttributeWithin("rowspan", 1, 1, kMostLayoutRows);
        cell.columnSpan = ReadAttributeWithin("colspan", 1, 1, kMostLayoutRows);
        // Without the attribute the cell keeps its default alignment, rather than an empty set
        // that was written on purpose.
        if (m_xml.attributes().hasAttribute(QLatin1String("alignment")))
            cell.alignment = ReadSet(Attribute("alignment"));
        bool filled = false;
        while (m_xml.readNextStartElement()) {
            // Reached on a second child element, whatever it is.
            if (filled)
                Fail(QStringLiteral("an item of a layout holds one thing"));
            filled = true;
            if (m_xml.name() == QLatin1String("widget")) {
                // The control is read to its end before it is appended. Its own children go into
                // its own list, so the last index of owner.children is this control's.
                owner.children.push_back(ReadControl(level + 1));
                cell.index = owner.children.size() - 1;
            } else if (m_xml.name() == QLatin1String("layout")) {
                cell.kind = LayoutCell::Kind::Box;
                // The owner stays the same and only the level rises: a nested layout belongs to
                // the control, not to the layout around it.
                cell.index = ReadBox(owner, level + 1);
            } else if (m_xml.name() == QLatin1String("spacer")) {
                cell.kind = LayoutCell::Kind::Spacer;
                owner.spacers.push_back(ReadSpacer());
                cell.index = owner.spacers.size() - 1;
            } else {
                FailUnknownElement(QStringLiteral("item"));
            }
        }
        // The reader is on the closing tag by now, so the line kept from the start tag is the one
        // to name.
        if (!filled)
            FailAt(cell.line, QStringLiteral("an item of a layout holds nothing"));
        return cell;
    }

    // Collects the properties without judging them; which names and values suit a spacer is not
    // checked here.
    LayoutSpacer ReadSpacer()
    {
        ExpectAttributes({"name"});
        LayoutSpacer spacer{Attribute("name"), Line()};
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("property"))
                FailUnknownElement(QStringLiteral("spacer"));
            spacer.properties.push_back(ReadProperty());
        }
        return spacer;
    }

    // An entry of a drop-down list is its text alone.
    LayoutListItem ReadListItem()
    {
        ExpectAttributes({});
        LayoutListItem item{QString(), Line()};
        bool hasText = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("property"))
                FailUnknownElement(QStringLiteral("item"));
            // Reads past the property's end, which is why the fault below names property.line and
            // not the present line.
            const LayoutProperty property = ReadProperty();
            if (property.name != "text" || !std::holds_alternative<QString>(property.value))
                FailAt(property.line,
                       QStringLiteral("an item of a drop-down list takes only a text"));
            item.text = std::get<QString>(property.value);
            hasText = true;
        }
        // An empty <string/> counts as a text; only an item without the property fails.
        if (!hasText)
            FailAt(item.line, QStringLiteral("an item of a drop-down list has no text"));
        return item;
    }

    // Reads a name and exactly one value. Whether the object has such a property, and whether it
    // takes that type, is settled later in Apply.
    LayoutProperty ReadProperty()
    {
        ExpectAttributes({"name", "stdset"});
        LayoutProperty property{Attribute("name").toLatin1(), {}, Line()};
        // stdset="0" marks a dynamic property, which Apply accepts even if the class does not
        // declare it. Without the attribute the flag keeps its default.
        if (m_xml.attributes().hasAttribute(QLatin1String("stdset"))) {
            const QString stdset = Attribute("stdset");
            if (stdset != QLatin1String("0") && stdset != QLatin1String("1"))
                Fail(QStringLiteral("stdset %1 is neither 0 nor 1").arg(stdset));
            property.dynamic = stdset == QLatin1String("0");
        }
        if (!m_xml.readNextStartElement())
            Fail(QStringLiteral("property %1 has no value").arg(QLatin1String(property.name)));
        property.value = ReadValue();
        // This step also consumes the end tag of <property>. Without it the caller's loop would
        // meet that tag, take it for the end of its own element and drop whatever follows.
        if (m_xml.readNextStartElement())
            Fail(
                QStringLiteral("property %1 has a second value").arg(QLatin1String(property.name)));
        return property;
    }

    // Chooses the alternative of LayoutValue by the element's name. That type is kept, not
    // converted: Apply compares it with what the property takes.
    LayoutValue ReadValue()
    {
        // A copy, because name() is a view into the reader that does not survive the next step.
        const QString type = m_xml.name().toString();
        // Translation hints: the kit shows a layout's texts as written.
        if (type == QLatin1String("string")) {
            ExpectAttributes({"notr", "comment", "extracomment", "id"});
            return Text();
        }
        // Only a size policy carries part of its value in attributes.
        ExpectAttributes(type == QLatin1String("sizepolicy") ? Names{"hsizetype", "vsizetype"}
                                                             : Names{});
        if (type == QLatin1String("number"))
            return ReadNumber(Text());
        if (type == QLatin1String("bool"))
            return ReadBool(Text());
        if (type == QLatin1String("rect"))
            return ReadRect();
        if (type == QLatin1String("size"))
            return ReadSize();
        if (type == QLatin1String("font"))
            return ReadFont();
        // One key, not split at |, and marked as no set. KeysValue later refuses it for a property
        // that holds flags.
        if (type == QLatin1String("enum"))
            return EnumerationKeys{{Text().trimmed()}, false};
        if (type == QLatin1String("set"))
            return ReadSet(Text());
        if (type == QLatin1String("sizepolicy"))
            return ReadSizePolicy();
        Fail(QStringLiteral("values of type %1 are not supported").arg(type));
    }

    // The text of an element that holds nothing else.
    QString Text() { return m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement); }

    // A part that is left out counts as 0. Positions may be negative, width and height may not.
    QRect ReadRect()
    {
        int x = 0, y = 0, width = 0, height = 0;
        ReadParts(QStringLiteral("rect"), [&](const QString &part, const QString &text) {
            if (part == QLatin1String("x"))
                x = ReadNumberWithin(part, text, -kLargestExtent, kLargestExtent);
            else if (part == QLatin1String("y"))
                y = ReadNumberWithin(part, text, -kLargestExtent, kLargestExtent);
            else if (part == QLatin1String("width"))
                width = ReadNumberWithin(part, text, 0, kLargestExtent);
            else if (part == QLatin1String("height"))
                height = ReadNumberWithin(part, text, 0, kLargestExtent);
            else
                return false;
            return true;
        });
        return QRect(x, y, width, height);
    }

    QSize ReadSize()
    {
        // Explicitly 0 by 0, as a default QSize is -1 by -1 and a part left out would make the
        // size invalid.
        QSize size(0, 0);
        ReadParts(QStringLiteral("size"), [&](const QString &part, const QString &text) {
            if (part == QLatin1String("width"))
                size.setWidth(ReadNumberWithin(part, text, 0, kLargestExtent));
            else if (part == QLatin1String("height"))
                size.setHeight(ReadNumberWithin(part, text, 0, kLargestExtent));
            else
                return false;
            return true;
        });
        return size;
    }

    // A part the file does not write stays unset, so that FontFrom can tell "not bold" from
    // "nothing said about bold".
    FontParts ReadFont()
    {
        FontParts font;
        ReadParts(QStringLiteral("font"), [&](const QString &part, const QString &text) {
            if (part == QLatin1String("family"))
                font.family = text;
            else if (part == QLatin1String("pointsize"))
                font.pointSize = ReadNumber(text);
            else if (part == QLatin1String("bold"))
                font.bold = ReadBool(text);
            else if (part == QLatin1String("italic"))
                font.italic = ReadBool(text);
            else if (part == QLatin1String("underline"))
                font.underline = ReadBool(text);
            else if (part == QLatin1String("strikeout"))
                font.strikeOut = ReadBool(text);
            else
                return false;
            return true;
        });
        return font;
    }

    // Designer writes the stretches even when they are 0, Qt's own bounds for them.
    SizePolicyParts ReadSizePolicy()
    {
        // The attributes are read first, as ReadParts moves the reader on to the child elements.
        SizePolicyParts policy{ReadSet(Attribute("hsizetype")), ReadSet(Attribute("vsizetype"))};
        // ReadSet is used for its splitting, but a policy is a plain enumeration. With isSet
        // cleared, KeysValue demands exactly one key: "Expanding" passes, while a missing
        // hsizetype gives no key and fails there.
        policy.horizontal.isSet = policy.vertical.isSet = false;
        ReadParts(QStringLiteral("sizepolicy"), [&](const QString &part, const QString &text) {
            if (part == QLatin1String("horstretch"))
                policy.horizontalStretch = ReadNumberWithin(part, text, 0, 255);
            else if (part == QLatin1String("verstretch"))
                policy.verticalStretch = ReadNumberWithin(part, text, 0, 255);
            else
                return false;
            return true;
        });
        return policy;
    }

    // Values made of named parts (a rectangle, a font, a connection): each child element of the
    // present one, by name, with its text. `take` says whether it knows the part.
    template <typename Take> void ReadParts(const QString &whole, Take take)
    {
        // Parts may come in any order and may be missing; the caller's starting values then stand.
        while (m_xml.readNextStartElement()) {
            ExpectAttributes({});
            // Copied before Text() moves the reader, as both `take` and the message below need the
            // name afterwards.
            const QString part = m_xml.name().toString();
            if (!take(part, Text()))
                Fail(QStringLiteral("unknown element <%1> in <%2>").arg(part, whole));
        }
    }

    // Keys joined by |; an empty set is no key at all.
    static EnumerationKeys ReadSet(const QString &text)
    {
        // "Qt::AlignLeft|Qt::AlignTop" gives two keys and "" gives none, which KeysValue turns
        // into 0. Scopes stay on the keys until then.
        EnumerationKeys set{{}, true};
        for (const QString &key : text.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            set.keys.append(key.trimmed());
        return set;
    }

    // Refuses empty text, fractions such as 1.5 and numbers beyond the range of int.
    int ReadNumber(const QString &text) const
    {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            Fail(QStringLiteral("%1 is not a number").arg(text));
        return number;
    }

    // Both bounds are allowed values.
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

    // `absent` is returned without a range check, so it may lie outside least to most, as -1 does
    // for a row.
    int ReadAttributeWithin(const char *name, int absent, int least, int most) const
    {
        if (!m_xml.attributes().hasAttribute(QLatin1String(name)))
            return absent;
        return ReadNumberWithin(QLatin1String(name), Attribute(name), least, most);
    }

    // Numbers by comma, one for each item, row or column, as Designer writes the stretches.
    QList<int> ReadNumberList(const char *name, int most) const
    {
        QList<int> numbers;
        const QString text = Attribute(name);
        // Splitting an empty text would give one empty part, which is not a number, so an absent
        // list ends here.
        if (text.isEmpty())
            return numbers;
        // Empty parts are kept on purpose: "1,0,2" gives three numbers, but "1,,2" fails instead
        // of shifting the 2 to the second place.
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() > kMostLayoutRows)
            Fail(QStringLiteral("%1 gives more than %2 numbers")
                     .arg(QLatin1String(name))
                     .arg(kMostLayoutRows));
        for (const QString &part : parts)
            numbers.append(ReadNumberWithin(QLatin1String(name), part.trimmed(), 0, most));
        return numbers;
    }

    // Only the two words Designer writes: anything else is a typing fault, not false.
    bool ReadBool(const QString &text) const
    {
        // The text is not trimmed, and case counts: "True" fails as well.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            Fail(QStringLiteral("%1 is neither true nor false").arg(text));
        return text == QLatin1String("true");
    }

    // The order of the file is the order of focus: the builder links each stop to the one before
    // it. The names are looked up only there.
    std::vector<LayoutTabStop> ReadTabStops()
    {
        ExpectAttributes({});
        std::vector<LayoutTabStop> stops;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("tabstop"))
                FailUnknownElement(QStringLiteral("tabstops"));
            ExpectAttributes({});
            // Taken before Text() moves the reader to the end tag, which may stand on a later
            // line.
            const int line = Line();
            stops.push_back({Text(), line});
        }
        return stops;
    }

    std::vector<LayoutConnection> ReadConnections()
    {
        ExpectAttributes({});
        std::vector<LayoutConnection> connections;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("connection"))
                FailUnknownElement(QStringLiteral("connections"));
            ExpectAttributes({});
            connections.push_back(ReadConnection());
        }
        return connections;
    }

    // Reads the four names in any order. Signal and slot remain plain text; the builder normalizes
    // the signatures and looks them up.
    LayoutConnection ReadConnection()
    {
        LayoutConnection connection;
        connection.line = Line();
        while (m_xml.readNextStartElement()) {
            // The places Designer draws the connection's ends at on its canvas.
            if (m_xml.name() == QLatin1String("hints")) {
                // Hints hold elements of their own, which Text() would refuse, so the whole
                // element is skipped.
                m_xml.skipCurrentElement();
                continue;
            }
            ExpectAttributes({});
            const QString part = m_xml.name().toString();
            // Picks the member to fill, so that reading the text and refusing an unknown part are
            // each written once.
            QString *field = part == QLatin1String("sender")     ? &connection.sender
                             : part == QLatin1String("signal")   ? &connection.signal
                             : part == QLatin1String("receiver") ? &connection.receiver
                             : part == QLatin1String("slot")     ? &connection.slot
                                                                 : nullptr;
            if (!field)
                FailUnknownElement(QStringLiteral("connection"));
            *field = Text();
        }
        return connection;
    }

    // The position every method depends on. The const methods only look at the present element;
    // the others move on.
    QXmlStreamReader m_xml;
};

} // namespace

// Reads from where the device stands, with a fresh reader for each call.
Layout ReadLayout(QIODevice &file)
{
    return LayoutReader(file).Read();
}

} // namespace pelquin
