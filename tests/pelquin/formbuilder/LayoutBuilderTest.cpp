#include "pelquin/anchoring/Anchoring.h"
#include "pelquin/formbuilder/ClassRegistry.h"
#include "pelquin/formbuilder/LayoutBuilder_p.h"

#include "pelquin/core/Exception.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace pelquin;

// Returned by value, so a test can add classes to its own copy, as the one with a QDialog does.
// TForm is left out although the layouts' window carries that class name, because BuildLayout is
// given the window ready made.
ClassRegistry QtClasses()
{
    ClassRegistry classes;
    classes.Register<QLabel>(QStringLiteral("QLabel"));
    classes.Register<QPushButton>(QStringLiteral("QPushButton"));
    return classes;
}

// A window with a label and three buttons, the second clearing the label; Tab goes from the
// second to the first.
Layout LabelAndButtons()
{
    // The tab stops run against the order of the children, and Button3 is there to make that
    // visible: in making order Tab would go from Button2 to Button3, while with two buttons alone
    // it would wrap round to Button1 and prove nothing.
    return {.window = {.className = QStringLiteral("TForm"),
                       .name = QStringLiteral("Form"),
                       .line = 2,
                       .properties = {{"geometry", QRect(0, 0, 200, 100), 3}},
                       .children = {{.className = QStringLiteral("QLabel"),
                                     .name = QStringLiteral("Label1"),
                                     .line = 4,
                                     .properties = {{"text", QStringLiteral("Hello"), 5}}},
                                    {.className = QStringLiteral("QPushButton"),
                                     .name = QStringLiteral("Button1"),
                                     .line = 6},
                                    {.className = QStringLiteral("QPushButton"),
                                     .name = QStringLiteral("Button2"),
                                     .line = 7},
                                    {.className = QStringLiteral("QPushButton"),
                                     .name = QStringLiteral("Button3"),
                                     .line = 8}}},
            .tabStops = {{QStringLiteral("Button2"), 10}, {QStringLiteral("Button1"), 11}},
            .connections = {{QStringLiteral("Button2"), QStringLiteral("clicked()"),
                             QStringLiteral("Label1"), QStringLiteral("clear()"), 13}}};
}

// Relies on the label being the first child. The reference points into the layout's own list, so
// use it at once and do not keep it across an added child.
LayoutControl &Label(Layout &layout)
{
    return layout.window.children.front();
}

TEST(LayoutBuilder, everyValueReachesItsControlAsItsOwnType)
{
    Layout layout = LabelAndButtons();
    // Replaces the whole list, so text is not given twice.
    Label(layout).properties = {
        {"text", QStringLiteral("Hello"), 5},
        {"wordWrap", true, 6},
        {"alignment",
         EnumerationKeys{{QStringLiteral("Qt::AlignRight"), QStringLiteral("AlignVCenter")}, true},
         7},
        {"textFormat", EnumerationKeys{{QStringLiteral("Qt::RichText")}, false}, 8},
        {"font", FontParts{.pointSize = 15, .bold = true}, 9},
        // Qualified as a layout written by hand may, fully as Designer 6.4 writes it, and with
        // the enumeration's name too as Designer 6.8 does; in the namespace before 2.0 as forms
        // saved then have it.
        // Properties a QLabel lacks, dynamic as Designer writes them (stdset="0").
        {"Anchors",
         EnumerationKeys{{QStringLiteral("Anchoring::akTop"),
                          QStringLiteral("pelquin::Anchoring::AnchorKind::akRight"),
                          QStringLiteral("components::Anchoring::akBottom")},
                         true},
         10, true},
        {"Align", EnumerationKeys{{QStringLiteral("pelquin::Anchoring::Align::alBottom")}, false},
         11, true},
        {"HelpNumber", 12, 12, true},
    };
    QWidget window;
    // The layout's font names no family, so the label should end up with the one it inherits from
    // its window.
    const QString defaultFamily = window.font().family();
    BuildLayout(window, QtClasses(), layout);

    // The window existed before the build, yet it takes its name and its size of 200 x 100 from
    // the layout.
    EXPECT_EQ(window.objectName(), QStringLiteral("Form"));
    EXPECT_EQ(window.size(), QSize(200, 100));
    const auto *label = window.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), &window);
    EXPECT_EQ(label->text(), QStringLiteral("Hello"));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(label->textFormat(), Qt::RichText);
    EXPECT_EQ(label->font().pointSize(), 15);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().family(), defaultFamily) << "a part the layout leaves out is kept";
    using namespace Anchoring;
    // QLabel declares neither of these properties, so they are read back through property() as
    // numbers. The three keys, each with a different prefix, have to join into one value.
    EXPECT_EQ(Anchors::fromInt(label->property("Anchors").toInt()), akTop | akRight | akBottom);
    EXPECT_EQ(label->property("Align").toInt(), alBottom);
    EXPECT_EQ(label->property("HelpNumber").toInt(), 12);
}

// Designer stores a place for every child, windows of their own too, and -1 for a font size it
// leaves to the widget.
TEST(LayoutBuilder, whatDesignerStoresBesideTheLayoutChangesNothing)
{
    Layout layout = LabelAndButtons();
    // Bold stands beside the -1 to show that just the size is passed over, not the whole font.
    Label(layout).properties.push_back({"font", FontParts{.pointSize = -1, .bold = true}, 9});
    layout.window.children.push_back({.className = QStringLiteral("QDialog"),
                                      .name = QStringLiteral("Dialog1"),
                                      .line = 9,
                                      .properties = {{"geometry", QRect(444, 300, 24, 24), 10}}});
    ClassRegistry classes = QtClasses();
    classes.Register<QDialog>(QStringLiteral("QDialog"));
    QWidget window;
    const int defaultSize = window.font().pointSize();
    BuildLayout(window, classes, layout);

    const auto *label = window.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().pointSize(), defaultSize);
    EXPECT_TRUE(label->font().bold()) << "the font's other parts still apply";
    const auto *dialog = window.findChild<QDialog *>(QStringLiteral("Dialog1"));
    ASSERT_NE(dialog, nullptr);
    // Qt sets these two attributes when a widget is moved or resized by a call, so finding them
    // clear shows that the stored 24 x 24 place at 444, 300 was not applied.
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_Moved)) << "a window of its own places itself";
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_Resized));
}

TEST(LayoutBuilder, tabOrderAndConnectionsFindTheirControlsByName)
{
    QWidget window;
    BuildLayout(window, QtClasses(), LabelAndButtons());
    auto *label = window.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *button1 = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = window.findChild<QPushButton *>(QStringLiteral("Button2"));
    ASSERT_TRUE(label && button1 && button2);

    window.show();
    // Keyboard focus belongs to the active window, so without this wait focusWidget() could still
    // be null below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button2->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button1) << "the layout's order, not the making order";
    // Button1 has to be clicked first: once Button2 has cleared the label, a wrong connection from
    // Button1 would no longer show.
    QTest::mouseClick(button1, Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("Hello")) << "only Button2 is connected";
    QTest::mouseClick(button2, Qt::LeftButton);
    EXPECT_TRUE(label->text().isEmpty());
}

// Returns an edit instead of making it, so that a table row can hold it until its test runs. The
// captures are copies because the edit outlives this call, but of name just the pointer is copied,
// so pass a string literal.
std::function<void(Layout &)> LabelProperty(const char *name, LayoutValue value)
{
    return [=](Layout &layout) { Label(layout).properties.push_back({name, value, 20}); };
}

// One the label's class lacks, marked stdset="0".
std::function<void(Layout &)> DynamicLabelProperty(const char *name, LayoutValue value)
{
    // The last value marks the property as dynamic, which lets the name through although the class
    // lacks it. The value is still checked: Colour with an enumeration key is refused.
    return [=](Layout &layout) { Label(layout).properties.push_back({name, value, 20, true}); };
}

std::function<void(Layout &)> WindowProperty(const char *name, LayoutValue value)
{
    // Added after the base geometry of 200 x 100. A second geometry therefore has the last word,
    // while a minimumHeight of 9000 works on top of the first and gives 200 x 9000.
    return [=](Layout &layout) { layout.window.properties.push_back({name, value, 20}); };
}

std::function<void(Layout &)> Child(const char *className, const char *name)
{
    return [=](Layout &layout) {
        layout.window.children.push_back({.className = QString::fromLatin1(className),
                                          .name = QString::fromLatin1(name),
                                          .line = 20});
    };
}

std::function<void(Layout &)> TabStop(const char *name)
{
    return [=](Layout &layout) { layout.tabStops.push_back({QString::fromLatin1(name), 20}); };
}

std::function<void(Layout &)> Connection(const char *sender, const char *slot)
{
    // The signal and the receiver are fixed to ones that exist, so a fault can lie just in the
    // sender or the slot passed in.
    return [=](Layout &layout) {
        layout.connections.push_back({QString::fromLatin1(sender), QStringLiteral("clicked()"),
                                      QStringLiteral("Label1"), QString::fromLatin1(slot), 20});
    };
}

EnumerationKeys Keys(bool isSet, const char *key)
{
    return EnumerationKeys{{QString::fromLatin1(key)}, isSet};
}
// These name the element a value is written in, <set> or <enum>. The messages in the table name
// the element the property needs, not the one the row used.
constexpr bool asSet = true, asEnum = false;

TEST(LayoutBuilder, aWindowAsLargeAsTheKitShowsIsBuilt)
{
    Layout layout = LabelAndButtons();
    // The limit itself is allowed. The table below has the first width past it, kLargestWindow +
    // 1.
    WindowProperty("geometry", QRect(0, 0, kLargestWindow, kLargestWindow))(layout);
    QWidget window;
    BuildLayout(window, QtClasses(), layout);
    EXPECT_EQ(window.size(), QSize(kLargestWindow, kLargestWindow));
}

// What the program does not have, or cannot show, in a layout that reads well.
struct BuildFault
{
    // Names the row in test output; GoogleTest finds PrintTo through the row's type and prints
    // this text in place of the raw bytes.
    const char *what;
    std::function<void(Layout &)> edit;
    const char *message;
    friend void PrintTo(const BuildFault &row, std::ostream *out) { *out << row.what; }
};

// Empty, as TEST_P needs a fixture class to carry the type of its rows.
class LayoutBuilderFault : public testing::TestWithParam<BuildFault>
{
};

TEST_P(LayoutBuilderFault, isNamedAtItsLine)
{
    Layout layout = LabelAndButtons();
    GetParam().edit(layout);
    QWidget window;
    try {
        BuildLayout(window, QtClasses(), layout);
        ADD_FAILURE() << "the layout was built";
    } catch (const pelquin::Exception &error) {
        EXPECT_EQ(std::string(error.what()), std::string("line 20: ") + GetParam().message);
    }
}

// The messages show how prefixes are treated. An accepted one is dropped before the key is looked
// up, so Qt::AlignMidle is reported as AlignMidle, while one that does not fit stays in the
// message, as in Anchoring::RichText. The old components namespace is taken for the kit's own
// enumerations but not for Qt's. Plain numbers are refused where an enumeration or a set is due,
// even for dynamic properties the kit knows, such as Align.
INSTANTIATE_TEST_SUITE_P(
    Build, LayoutBuilderFault,
    testing::Values(
        BuildFault{"a class nobody registered", Child("TFancyButton", "Fancy"),
                   "Fancy is of the unknown class TFancyButton"},
        BuildFault{"a misspelt key", LabelProperty("alignment", Keys(asSet, "Qt::AlignMidle")),
                   "AlignMidle is not a value of alignment"},
        BuildFault{"a key qualified by another class",
                   LabelProperty("textFormat", Keys(asEnum, "Anchoring::RichText")),
                   "Anchoring::RichText is not a value of textFormat"},
        BuildFault{"Qt's key in the kit's namespace before 2.0",
                   LabelProperty("textFormat", Keys(asEnum, "components::Qt::RichText")),
                   "components::Qt::RichText is not a value of textFormat"},
        BuildFault{"a key of the kit's other enumeration",
                   DynamicLabelProperty("Anchors", Keys(asSet, "alBottom")),
                   "alBottom is not a value of Anchors"},
        BuildFault{"one value written as a set",
                   LabelProperty("textFormat", Keys(asSet, "RichText")),
                   "textFormat is written as <enum>"},
        BuildFault{"a set written as one value",
                   LabelProperty("alignment", Keys(asEnum, "AlignLeft")),
                   "alignment is written as <set>"},
        BuildFault{"a number for one value", LabelProperty("textFormat", 1),
                   "textFormat is written as <enum>"},
        BuildFault{"a number for a set", LabelProperty("alignment", 4),
                   "alignment is written as <set>"},
        BuildFault{"a number for the kit's enumeration", DynamicLabelProperty("Align", 10),
                   "Align is written as <enum>"},
        BuildFault{"an enumeration for text", LabelProperty("text", Keys(asEnum, "RichText")),
                   "text takes no enumeration"},
        BuildFault{"an enumeration the kit does not have",
                   DynamicLabelProperty("Colour", Keys(asEnum, "clRed")),
                   "Colour takes no enumeration"},
        BuildFault{"a value the property cannot hold", LabelProperty("text", QRect(1, 2, 3, 4)),
                   "text cannot hold that value"},
        BuildFault{"a property the class lacks", LabelProperty("wordwarp", true),
                   "QLabel has no property wordwarp; did you mean wordWrap?"},
        BuildFault{"two keys for one value",
                   LabelProperty("textFormat", EnumerationKeys{{QStringLiteral("RichText"),
                                                                QStringLiteral("PlainText")},
                                                               false}),
                   "textFormat takes one value"},
        BuildFault{"a tab stop naming nothing", TabStop("Button9"), "nothing is named Button9"},
        BuildFault{"a connection from nothing", Connection("Button9", "clear()"),
                   "nothing is named Button9"},
        BuildFault{"a handler the receiver does not have", Connection("Button1", "vanish()"),
                   "cannot connect Button1 clicked() to Label1 vanish()"},
        BuildFault{"a window wider than the kit shows",
                   WindowProperty("geometry", QRect(0, 0, kLargestWindow + 1, 100)),
                   "a window of 8193 x 100 is larger than 8192 x 8192"},
        BuildFault{"a minimum height that makes the window too tall",
                   WindowProperty("minimumHeight", 9000),
                   "a window of 200 x 9000 is larger than 8192 x 8192"}),
    support::RowNamed());

} // namespace
