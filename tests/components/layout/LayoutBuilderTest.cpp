/*
 * Checks how BuildLayout() turns a Layout held in memory into live Qt widgets inside a window the
 * caller owns. The tests start from LabelAndButtons() and the registry of QtClasses(), change the
 * layout where a case needs it, build it into a fresh QWidget and look the controls up by object
 * name. One test covers property values, one plays key and mouse events to check tab order and
 * connections, and the last adds one faulty entry at a time and expects a core::Exception giving
 * its line and cause.
 */
#include "components/layout/LayoutBuilder.h"
#include "components/layout/Anchoring.h"
#include "components/layout/ClassRegistry.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace components;

// Holds the classes of the child controls alone. The layout's window says TForm, which is not
// registered, yet it builds: the caller passes the window in ready made.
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
    // The line numbers run from 2 to 13, which leaves 20 free for the entries the error cases add.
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

// Relies on Label1 being the first child in LabelAndButtons(). The reference points into the
// layout passed in, so edits through it change what is built.
LayoutControl &Label(Layout &layout)
{
    return layout.window.children.front();
}

TEST(LayoutBuilder, everyValueReachesItsControlAsItsOwnType)
{
    Layout layout = LabelAndButtons();
    // Replaces the whole list, so the text is given again. The keys come both qualified and bare,
    // as sets and as single values, and the font leaves out its first and last parts.
    Label(layout).properties = {
        {"text", QStringLiteral("Hello"), 5},
        {"wordWrap", true, 6},
        {"alignment",
         EnumerationKeys{{QStringLiteral("Qt::AlignRight"), QStringLiteral("AlignVCenter")}, true},
         7},
        {"textFormat", EnumerationKeys{{QStringLiteral("Qt::RichText")}, false}, 8},
        {"font", FontParts{std::nullopt, 15, true, std::nullopt}, 9},
        {"Anchors",
         EnumerationKeys{{QStringLiteral("Anchoring::akTop"), QStringLiteral("akRight")}, true},
         10},
        {"Align", EnumerationKeys{{QStringLiteral("alBottom")}, false}, 11},
        {"HelpNumber", 12, 12},
    };
    QWidget window;
    // Read before the build, so that it is the family the label would have without any font in the
    // layout.
    const QString defaultFamily = window.font().family();
    BuildLayout(window, QtClasses(), layout);

    EXPECT_EQ(window.objectName(), QStringLiteral("Form"));
    EXPECT_EQ(window.size(), QSize(200, 100));
    const auto *label = window.findChild<QLabel *>(QStringLiteral("Label1"));
    // Stops the test here, since the lines below dereference the pointer.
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
    // QLabel declares neither Anchors, Align nor HelpNumber, so these three are read back by name
    // through property(), the enumerations as their integer values.
    EXPECT_EQ(Anchors::fromInt(label->property("Anchors").toInt()), akTop | akRight);
    EXPECT_EQ(label->property("Align").toInt(), alBottom);
    EXPECT_EQ(label->property("HelpNumber").toInt(), 12);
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
    // Keyboard focus, and with it focusWidget(), needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button2->setFocus();
    // In making order Tab would go from Button2 to Button3; the stored tab stops lead back to
    // Button1.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button1) << "the layout's order, not the making order";
    // Button1 goes first: once Button2 has cleared the label, a wrong connection from Button1
    // could no longer be seen.
    QTest::mouseClick(button1, Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("Hello")) << "only Button2 is connected";
    QTest::mouseClick(button2, Qt::LeftButton);
    EXPECT_TRUE(label->text().isEmpty());
}

TEST(LayoutBuilder, whatTheProgramDoesNotHaveIsNamedAtItsLine)
{
    const auto labelProperty = [](const char *name, LayoutValue value) {
        return [=](Layout &layout) { Label(layout).properties.push_back({name, value, 20}); };
    };
    // The signal and the receiver are fixed, so a case can go wrong only in its sender or its
    // slot.
    const auto connection = [](const char *sender, const char *slot) {
        return [=](Layout &layout) {
            layout.connections.push_back({QString::fromLatin1(sender), QStringLiteral("clicked()"),
                                          QStringLiteral("Label1"), QString::fromLatin1(slot), 20});
        };
    };
    // The flag says whether the value is written as a set or as a single enumeration value; a
    // mismatch with the property is an error in both directions.
    const auto keys = [](bool isSet, const char *key) {
        return EnumerationKeys{{QString::fromLatin1(key)}, isSet};
    };
    constexpr bool asSet = true, asEnum = false;
    const struct
    {
        const char *what;
        std::function<void(Layout &)> edit;
        const char *message;
    } cases[] = {
        {"a class nobody registered",
         [](Layout &layout) {
             layout.window.children.push_back({.className = QStringLiteral("TFancyButton"),
                                               .name = QStringLiteral("Fancy"),
                                               .line = 20});
         },
         "Fancy is of the unknown class TFancyButton"},
        {"a misspelt key", labelProperty("alignment", keys(asSet, "Qt::AlignMidle")),
         "AlignMidle is not a value of alignment"},
        {"a key qualified by another class",
         labelProperty("textFormat", keys(asEnum, "Anchoring::RichText")),
         "Anchoring::RichText is not a value of textFormat"},
        {"a key of the kit's other enumeration", labelProperty("Anchors", keys(asSet, "alBottom")),
         "alBottom is not a value of Anchors"},
        {"one value written as a set", labelProperty("textFormat", keys(asSet, "RichText")),
         "textFormat is written as <enum>"},
        {"a set written as one value", labelProperty("alignment", keys(asEnum, "AlignLeft")),
         "alignment is written as <set>"},
        {"an enumeration for text", labelProperty("text", keys(asEnum, "RichText")),
         "text takes no enumeration"},
        {"an enumeration the kit does not have", labelProperty("Colour", keys(asEnum, "clRed")),
         "Colour takes no enumeration"},
        {"a value the property cannot hold", labelProperty("text", QRect(1, 2, 3, 4)),
         "text cannot hold that value"},
        {"a tab stop naming nothing",
         [](Layout &layout) {
             layout.tabStops.push_back({QStringLiteral("Button9"), 20});
         },
         "nothing is named Button9"},
        {"a connection from nothing", connection("Button9", "clear()"), "nothing is named Button9"},
        {"a handler the receiver does not have", connection("Button1", "vanish()"),
         "cannot connect Button1 clicked() to Label1 vanish()"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new layout and window for each case, so that one case's faulty entry cannot cause the
        // next one's error.
        Layout layout = LabelAndButtons();
        c.edit(layout);
        QWidget window;
        try {
            BuildLayout(window, QtClasses(), layout);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "the layout was built";
        } catch (const core::Exception &error) {
            EXPECT_EQ(std::string(error.what()), std::string("line 20: ") + c.message);
        }
    }
}

} // namespace
