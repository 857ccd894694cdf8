/*
 * Passes the XML text of forms to ReadLayout through a buffer in memory and compares the Layout it
 * returns, or the message it throws, with what the text says. Line numbers are part of the result,
 * so the helpers that write texts put their content on lines known beforehand. One table holds
 * values that are read and another texts that are refused, with single tests between them for
 * order, nested layouts and limits. No widget is made here: class names and enumeration keys stay
 * as text, and whether they exist is for the builder to find out.
 */
#include "pelquin/formbuilder/LayoutReader_p.h"

#include "pelquin/core/Exception.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

using namespace pelquin;

Layout Read(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // The buffer reads straight from bytes without a copy, so bytes has to be declared first and
    // live longer. It must also be open before the reader gets it. An exception from ReadLayout
    // passes through to the test, which the fault tests count on.
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return ReadLayout(file);
}

// A window whose one property is written on line 3.
QString WithProperty(const QString &value)
{
    return QStringLiteral("<ui version=\"4.0\">\n"
                          " <widget class=\"TForm\" name=\"Form\">\n"
                          "  <property name=\"Value\">%1</property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(value);
}

// The xml is just the inside of the property element; WithProperty supplies the form around it.
struct WrittenValue
{
    const char *what;
    const char *xml;
    LayoutValue value;
    friend void PrintTo(const WrittenValue &row, std::ostream *out) { *out << row.what; }
};

class LayoutReaderValue : public testing::TestWithParam<WrittenValue>
{
};

TEST_P(LayoutReaderValue, isReadAsWritten)
{
    const Layout layout = Read(WithProperty(QString::fromUtf8(GetParam().xml)));
    // Has to stop the test on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(layout.window.properties.size(), 1u);
    const LayoutProperty &property = layout.window.properties.front();
    EXPECT_EQ(property.name, "Value");
    EXPECT_EQ(property.line, 3);
    // A failure here prints false and not the two values, so the row's name is what tells which
    // kind of value went wrong.
    EXPECT_TRUE(property.value == GetParam().value);
}

// Keys are kept as written, prefix included, and lose just the blanks around them:
// "Anchoring::akTop | akRight" gives the two keys Anchoring::akTop and akRight. An empty set gives
// no keys, not one empty key. Font parts the text leaves out stay unset in FontParts, so the first
// font row carries a size and a weight alone; a part written as false, like italic in the second,
// is set and differs from one left out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutReaderValue,
    testing::Values(
        WrittenValue{"a string with an entity", "<string>Tom &amp; Jerry</string>",
                     QStringLiteral("Tom & Jerry")},
        WrittenValue{"an empty string", "<string></string>", QString()},
        WrittenValue{"a negative number", "<number>-12</number>", -12},
        WrittenValue{"true", "<bool>true</bool>", true},
        WrittenValue{"false", "<bool>false</bool>", false},
        WrittenValue{"a rectangle",
                     "<rect><x>1</x><y>2</y><width>30</width><height>40</height></rect>",
                     QRect(1, 2, 30, 40)},
        WrittenValue{"a font's size and weight",
                     "<font><pointsize>9</pointsize><bold>true</bold></font>",
                     FontParts{.pointSize = 9, .bold = true}},
        WrittenValue{"a font's family, slant and lines",
                     "<font><family>Tahoma</family><italic>false</italic>"
                     "<underline>true</underline><strikeout>false</strikeout></font>",
                     FontParts{.family = QStringLiteral("Tahoma"),
                               .italic = false,
                               .underline = true,
                               .strikeOut = false}},
        WrittenValue{"a size", "<size><width>20</width><height>40</height></size>", QSize(20, 40)},
        WrittenValue{"a size policy as Designer writes it",
                     "<sizepolicy hsizetype=\"Expanding\" vsizetype=\"QSizePolicy::Fixed\">"
                     "<horstretch>1</horstretch><verstretch>0</verstretch></sizepolicy>",
                     SizePolicyParts{{{QStringLiteral("Expanding")}, false},
                                     {{QStringLiteral("QSizePolicy::Fixed")}, false},
                                     1,
                                     0}},
        WrittenValue{"an enumeration key qualified and padded",
                     "<enum> TTaskDialog::tdiNone </enum>",
                     EnumerationKeys{{QStringLiteral("TTaskDialog::tdiNone")}, false}},
        WrittenValue{
            "a set of keys qualified or bare", "<set>Anchoring::akTop | akRight</set>",
            EnumerationKeys{{QStringLiteral("Anchoring::akTop"), QStringLiteral("akRight")}, true}},
        WrittenValue{"an empty set", "<set></set>", EnumerationKeys{{}, true}}),
    support::RowNamed());

TEST(LayoutReader, controlsTabOrderAndConnectionsKeepTheirOrderAndLines)
{
    // Each string piece ends in one line break, so the nth piece is line n of the text. Adding or
    // removing a piece shifts the line numbers expected below.
    const Layout layout =
        Read(QStringLiteral("<ui version=\"4.0\">\n"
                            " <class>Form</class>\n"
                            " <widget class=\"TForm\" name=\"Form\">\n"
                            "  <widget class=\"TButton\" name=\"Button1\">\n"
                            "   <property name=\"text\"><string>Go</string></property>\n"
                            "   <widget class=\"TLabel\" name=\"Inner\"/>\n"
                            "  </widget>\n"
                            "  <widget class=\"TEdit\" name=\"Edit1\"/>\n"
                            " </widget>\n"
                            " <resources/>\n" // what Designer writes for uic alone
                            " <tabstops>\n"
                            "  <tabstop>Edit1</tabstop>\n"
                            "  <tabstop>Button1</tabstop>\n"
                            " </tabstops>\n"
                            " <connections>\n"
                            "  <connection>\n"
                            "   <sender>Button1</sender><signal>OnClick(QObject*)</signal>\n"
                            "   <receiver>Form</receiver><slot>Button1Click(QObject*)</slot>\n"
                            "   <hints>\n" // the places Designer keeps for its drawing
                            "    <hint type=\"sourcelabel\"><x>20</x><y>20</y></hint>\n"
                            "   </hints>\n"
                            "  </connection>\n"
                            " </connections>\n"
                            "</ui>\n"));

    const LayoutControl &window = layout.window;
    // This is the line of the <class> element, kept apart from the line of the window's own
    // widget, which is 3.
    EXPECT_EQ(layout.formLine, 2);
    EXPECT_EQ(window.name, QStringLiteral("Form"));
    EXPECT_EQ(window.line, 3);
    ASSERT_EQ(window.children.size(), 2u);
    // Inner is written inside Button1 and must be found there, which is why the window counts two
    // children and not three.
    const LayoutControl &button = window.children[0];
    EXPECT_EQ(button.className, QStringLiteral("TButton"));
    EXPECT_EQ(button.line, 4);
    ASSERT_EQ(button.properties.size(), 1u);
    EXPECT_EQ(button.properties[0].line, 5);
    ASSERT_EQ(button.children.size(), 1u);
    EXPECT_EQ(button.children[0].name, QStringLiteral("Inner"));
    EXPECT_EQ(button.children[0].line, 6);
    EXPECT_EQ(window.children[1].name, QStringLiteral("Edit1"));
    EXPECT_EQ(window.children[1].line, 8);

    // The tab stops name Edit1 first although Button1 is the first control, so their order has to
    // come from <tabstops> and not from the controls.
    ASSERT_EQ(layout.tabStops.size(), 2u);
    EXPECT_EQ(layout.tabStops[0].name, QStringLiteral("Edit1"));
    EXPECT_EQ(layout.tabStops[0].line, 12);
    EXPECT_EQ(layout.tabStops[1].name, QStringLiteral("Button1"));

    ASSERT_EQ(layout.connections.size(), 1u);
    const LayoutConnection &connection = layout.connections[0];
    EXPECT_EQ(connection.sender, QStringLiteral("Button1"));
    EXPECT_EQ(connection.signal, QStringLiteral("OnClick(QObject*)"));
    EXPECT_EQ(connection.receiver, QStringLiteral("Form"));
    EXPECT_EQ(connection.slot, QStringLiteral("Button1Click(QObject*)"));
    EXPECT_EQ(connection.line, 16);
}

TEST(LayoutReader, aLayoutKeepsItsCellsInOrderAndItsNestedLayoutsAfterIt)
{
    const Layout layout = Read(QStringLiteral(
        "<ui version=\"4.0\">\n"
        " <widget class=\"TForm\" name=\"Form\">\n"
        "  <layout class=\"QVBoxLayout\" name=\"column\" stretch=\"0,1\">\n"
        "   <item>\n"
        "    <layout class=\"QGridLayout\" name=\"grid\" rowstretch=\"2\">\n"
        "     <item row=\"1\" column=\"2\" rowspan=\"3\" colspan=\"4\" "
        "alignment=\"Qt::AlignLeft|Qt::AlignTop\">\n"
        "      <widget class=\"TButton\" name=\"Go\"/>\n"
        "     </item>\n"
        "    </layout>\n"
        "   </item>\n"
        "   <item><spacer name=\"gap\"/></item>\n"
        "   <item><widget class=\"TComboBox\" name=\"List\">\n"
        "    <item><property name=\"text\"><string>One</string></property></item>\n"
        "    <property name=\"Colour\" stdset=\"0\"><string>red</string></property>\n"
        "   </widget></item>\n"
        "  </layout>\n"
        " </widget>\n"
        "</ui>\n"));

    const LayoutControl &window = layout.window;
    // Nested layouts do not sit inside each other here. Both are in the window's one list, the
    // outer at 0 and the inner at 1, and a cell points to its content by a kind and an index into
    // the list for that kind. The outer must take its place before the inner is read.
    ASSERT_EQ(window.boxes.size(), 2u);
    const LayoutBox &column = window.boxes[0];
    EXPECT_EQ(column.className, QStringLiteral("QVBoxLayout"));
    EXPECT_EQ(column.line, 3);
    EXPECT_EQ(column.stretch, QList<int>({0, 1}));
    ASSERT_EQ(column.cells.size(), 3u);
    EXPECT_EQ(column.cells[0].kind, LayoutCell::Kind::Box);
    EXPECT_EQ(column.cells[0].index, 1u);
    EXPECT_EQ(column.cells[1].kind, LayoutCell::Kind::Spacer);
    EXPECT_EQ(column.cells[2].kind, LayoutCell::Kind::Control);
    // Go, inside the grid, is read first and is child 0 of the window, so List is child 1 although
    // it stands in the column's third cell. A layout is no parent: controls in it belong to the
    // window.
    EXPECT_EQ(column.cells[2].index, 1u) << "the second control of the window";
    EXPECT_EQ(column.cells[2].row, -1) << "a box places in turn";

    const LayoutBox &grid = window.boxes[1];
    EXPECT_EQ(grid.name, QStringLiteral("grid"));
    EXPECT_EQ(grid.rowStretch, QList<int>({2}));
    ASSERT_EQ(grid.cells.size(), 1u);
    const LayoutCell &cell = grid.cells[0];
    // One comparison covers the position, both spans and the line, with each number different so
    // that swapped fields would show.
    EXPECT_EQ(std::tuple(cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.line),
              std::tuple(1, 2, 3, 4, 6));
    // The keys are split at the bar here too, with no blanks around it.
    EXPECT_EQ(cell.alignment.keys, QStringList({"Qt::AlignLeft", "Qt::AlignTop"}));

    ASSERT_EQ(window.children.size(), 2u);
    EXPECT_EQ(window.children[0].name, QStringLiteral("Go"));
    const LayoutControl &list = window.children[1];
    // Inside a drop-down list <item> means an entry with a text, while inside a layout it means a
    // cell. The element around it decides.
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].text, QStringLiteral("One"));
    EXPECT_EQ(list.items[0].line, 13);
    ASSERT_EQ(list.properties.size(), 1u);
    // From stdset="0"; the property is also read although it comes after an entry of the list.
    EXPECT_TRUE(list.properties[0].dynamic);
    ASSERT_EQ(window.spacers.size(), 1u);
    EXPECT_EQ(window.spacers[0].name, QStringLiteral("gap"));
}

// Controls each inside the one before, one to a line from line 2 on.
QString Nested(int levels)
{
    QString text = QStringLiteral("<ui>\n");
    // Counting the window as level 1, level n opens on line n + 1, because <ui> takes the first
    // line.
    for (int level = 0; level < levels; ++level)
        text += QStringLiteral("<widget class=\"TPanel\">\n");
    for (int level = 0; level < levels; ++level)
        text += QStringLiteral("</widget>\n");
    return text + QStringLiteral("</ui>\n");
}

// Takes text and not numbers, so a row can write a value at or past the edge of an int, such as
// -2147483648, exactly as a file would have it.
QString WithRect(const char *x, const char *y, const char *width, const char *height)
{
    return WithProperty(
        QStringLiteral("<rect><x>%1</x><y>%2</y><width>%3</width>"
                       "<height>%4</height></rect>")
            .arg(QLatin1String(x), QLatin1String(y), QLatin1String(width), QLatin1String(height)));
}

TEST(LayoutReader, theLimitsThemselvesAreRead)
{
    // Coordinates may run from -16777215 to 16777215 and sizes from 0 to 16777215. The four values
    // sit on these edges, and the fault table goes one step past several of them.
    EXPECT_TRUE(
        Read(WithRect("-16777215", "16777215", "16777215", "0")).window.properties[0].value ==
        LayoutValue(QRect(-16777215, 16777215, 16777215, 0)));
    const Layout deep = Read(Nested(kDeepestNesting));
    const LayoutControl *deepest = &deep.window;
    // Starts at 1 because the window is a level itself: for 100 levels the loop goes down 99 times
    // and stops at the control without children.
    int levels = 1;
    for (; !deepest->children.empty(); ++levels)
        deepest = &deepest->children.front();
    EXPECT_EQ(levels, kDeepestNesting);
    EXPECT_EQ(deepest->line, kDeepestNesting + 1);
}

// Holds a whole text, as many faults lie outside a property, and a whole message with its line, as
// the faults fall on different lines.
struct TextFault
{
    const char *what;
    QString text;
    const char *message;
    friend void PrintTo(const TextFault &row, std::ostream *out) { *out << row.what; }
};

class LayoutReaderFault : public testing::TestWithParam<TextFault>
{
};

TEST_P(LayoutReaderFault, isNamedAtItsLine)
{
    try {
        // The result is dropped, since just the exception matters.
        Read(GetParam().text);
        ADD_FAILURE() << "the layout was read";
    } catch (const pelquin::Exception &error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, LayoutReaderFault,
    testing::Values(
        TextFault{"not a layout", QStringLiteral("<html/>"), "line 1: no <ui> element"},
        TextFault{"no window", QStringLiteral("<ui>\n <tabstops/>\n</ui>\n"), "line 3: no widget"},
        TextFault{"broken markup", WithProperty(QStringLiteral("<rect><x>1</x></property>")),
                  "line 3: Opening and ending tag mismatch."},
        TextFault{"cut short inside a value",
                  QStringLiteral("<ui>\n <widget>\n  <property name=\"x\"><number>1"),
                  "line 3: Premature end of document."},
        TextFault{"a property without a value", WithProperty(QString()),
                  "line 3: property Value has no value"},
        TextFault{"a kind of value the kit does not read", WithProperty(QStringLiteral("<color/>")),
                  "line 3: values of type color are not supported"},
        TextFault{"a number that is not one", WithProperty(QStringLiteral("<number>12px</number>")),
                  "line 3: 12px is not a number"},
        TextFault{"a rect part that is not a number",
                  WithProperty(QStringLiteral("<rect><x>1</x><y>two</y></rect>")),
                  "line 3: two is not a number"},
        TextFault{"a bool that is neither", WithProperty(QStringLiteral("<bool>yes</bool>")),
                  "line 3: yes is neither true nor false"},
        TextFault{"a font part that is neither",
                  WithProperty(QStringLiteral("<font><bold>True</bold></font>")),
                  "line 3: True is neither true nor false"},
        TextFault{"a negative width", WithRect("0", "0", "-2147483648", "100"),
                  "line 3: width -2147483648 is outside 0 to 16777215"},
        TextFault{"a height above what Qt allows a widget", WithRect("0", "0", "10", "16777216"),
                  "line 3: height 16777216 is outside 0 to 16777215"},
        TextFault{"a far edge past what a number holds", WithRect("2147483647", "0", "10", "10"),
                  "line 3: x 2147483647 is outside -16777215 to 16777215"},
        TextFault{"a coordinate far out on the other side", WithRect("0", "-16777216", "1", "1"),
                  "line 3: y -16777216 is outside -16777215 to 16777215"},
        TextFault{"an element the kit does not read",
                  QStringLiteral("<ui>\n <layoutdefault spacing=\"6\" margin=\"11\"/>\n</ui>\n"),
                  "line 2: unknown element <layoutdefault> in <ui>"},
        TextFault{"an attribute the kit does not read",
                  QStringLiteral("<ui version=\"4.0\" stdsetdef=\"0\">\n</ui>\n"),
                  "line 1: unknown attribute stdsetdef of <ui>"},
        TextFault{"stdset neither 0 nor 1",
                  QStringLiteral("<ui>\n <widget>\n  <property name=\"x\" stdset=\"no\">"
                                 "<number>1</number></property>\n"),
                  "line 3: stdset no is neither 0 nor 1"},
        TextFault{"a property with two values",
                  WithProperty(QStringLiteral("<number>1</number><number>2</number>")),
                  "line 3: property Value has a second value"},
        TextFault{"markup inside a text",
                  WithProperty(QStringLiteral("<string>a <b>bold</b> word</string>")),
                  "line 3: Expected character data."},
        TextFault{"a part of a connection the kit does not read",
                  QStringLiteral("<ui>\n <widget/>\n <connections>\n  <connection>\n"
                                 "   <sender>a</sender><colour>red</colour>\n"),
                  "line 5: unknown element <colour> in <connection>"},
        TextFault{"an item of a layout holding two things",
                  QStringLiteral("<ui>\n <widget>\n  <layout class=\"QHBoxLayout\">\n"
                                 "   <item><spacer/><spacer/></item>\n"),
                  "line 4: an item of a layout holds one thing"},
        TextFault{"an entry of a list without its text",
                  QStringLiteral("<ui>\n <widget>\n  <item/>\n </widget>\n</ui>\n"),
                  "line 3: an item of a drop-down list has no text"},
        TextFault{"a stretch Qt does not take",
                  QStringLiteral("<ui>\n <widget>\n  <layout stretch=\"1,256\"/>\n"),
                  "line 3: stretch 256 is outside 0 to 255"},
        TextFault{"a row not written as a number",
                  QStringLiteral("<ui>\n <widget>\n  <layout>\n   <item row=\"one\">\n"),
                  "line 4: one is not a number"},
        TextFault{"controls nested one level too deep", Nested(kDeepestNesting + 1),
                  "line 102: controls and layouts are nested deeper than 100 levels"}),
    support::RowNamed());

} // namespace
