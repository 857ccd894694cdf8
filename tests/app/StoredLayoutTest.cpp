/*
 * Checks how the form loader treats the program's stored layout when single values in it are
 * changed. A test takes a fresh copy of the layout text, edits it in memory and loads it into a
 * bare window through a temporary file. Wrong values and unknown classes must stop the load with
 * an exception that names the line, while valid values must arrive in the components' properties.
 * The line number returned by the edit ties the expected message to the place that was changed.
 */
#include "app/uButtonInterceptor.h"

#include "components/dialogs/TTaskDialog.h"
#include "components/form/StandardClasses.h"
#include "components/hints/TBalloonHint.h"
#include "components/layout/Anchoring.h"
#include "components/layout/ClassRegistry.h"
#include "components/layout/FormLoader.h"
#include "core/Exception.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using components::TTaskDialog;

// The layout is read from the resources built into the test program, so the cases work on the
// whole form and not on a small sample.
QString StoredLayout()
{
    QFile stored(QStringLiteral(":/forms/ufrmPelquinMagicMain.ui"));
    EXPECT_TRUE(stored.open(QIODevice::ReadOnly));
    return QString::fromUtf8(stored.readAll());
}

// Replaces the first occurrence of from; returns the line the edit starts on.
int Edit(QString &layout, const QString &from, const QString &to)
{
    const qsizetype at = layout.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString() << " is not in the layout";
    layout.replace(at, from.size(), to);
    return static_cast<int>(layout.left(at).count(QLatin1Char('\n'))) + 1;
}

// Reads a layout into a bare window, as the program's form would.
void Load(QWidget &window, const QString &layout)
{
    // The folder is deleted when the function ends, also when the loader throws, so the file
    // exists just for the load.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.ui"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(layout.toUtf8());
    // Closing writes out the buffered text; the loader opens the file again by its path and could
    // otherwise find it incomplete.
    file.close();
    // The registry decides which class names a layout may use. A widget whose class is in neither
    // set of registrations stops the load, as the last case below shows.
    components::ClassRegistry classes;
    components::RegisterStandardClasses(classes);
    uButtonInterceptor::RegisterClasses(classes);
    components::LoadFormLayout(window, classes, path);
}

TEST(StoredLayout, aValueOrClassTheKitDoesNotKnowStopsTheLoadAtItsLine)
{
    const struct
    {
        // Edit changes the first match, so from has to occur first at the property the message
        // speaks of. Inserted text has no line break, which keeps the bad value on the line that
        // Edit returns.
        const char *what, *from, *to, *message;
    } cases[] = {
        {"misspelt anchor", "Anchoring::akRight</set>", "Anchoring::akRigth</set>",
         "akRigth is not a value of Anchors"},
        {"misspelt alignment", "Anchoring::alBottom", "Anchoring::alBotom",
         "alBotom is not a value of Align"},
        {"a value of another enumeration", "Anchoring::akTop|Anchoring::akRight",
         "Anchoring::akTop|Anchoring::alBottom", "alBottom is not a value of Anchors"},
        {"another class's qualifier", "Anchoring::akTop|Anchoring::akRight",
         "Anchoring::akTop|Qt::akRight", "Qt::akRight is not a value of Anchors"},
        {"one value written as a set", "<enum>Anchoring::alBottom</enum>",
         "<set>Anchoring::alBottom</set>", "Align is written as <enum>"},
        {"misspelt task dialog icon", "<property name=\"ProgressBarPosition\">",
         "<property name=\"MainIcon\"><enum>TTaskDialog::tdiWarnig</enum></property>"
         "<property name=\"ProgressBarPosition\">",
         "tdiWarnig is not a value of MainIcon"},
        {"an enumeration for a number", "<number>8</number>", "<enum>Qt::AlignLeft</enum>",
         "maxVisibleItems takes no enumeration"},
        // Named at its own line, not where a later connection trips over the stand-in.
        {"a class nobody registered", "<widget class=\"TButton\" name=\"Button1\">",
         "<widget class=\"TFancyButton\" name=\"Button1\">",
         "Button1 is of the unknown class TFancyButton"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString layout = StoredLayout();
        const int line = Edit(layout, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        // The message is searched for as a part of the error text, so the loader may put more
        // around it, but line number and wording must stand together.
        const std::string expected = "line " + std::to_string(line) + ": " + c.message;
        QWidget window;
        try {
            Load(window, layout);
            // Reached only if nothing was thrown. Without it a loader that silently accepts the
            // bad value would pass.
            ADD_FAILURE() << "the layout loaded";
        } catch (const core::Exception &error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos)
                << error.what() << "\nexpected: " << expected;
        }
    }
}

// Every value a typed property can take in the layout reaches the component as that value. The
// handlers are left out: a bare window has none of the form's.
TEST(StoredLayout, enumerationsAndSetsReachTheirComponents)
{
    QString layout = StoredLayout();
    // The values are written in different forms on purpose: with the class name in front, without
    // it as in tcbCancel, and as an empty set, which must give no flags at all.
    Edit(layout, QStringLiteral("<property name=\"ProgressBarPosition\">"),
         QStringLiteral("<property name=\"CommonButtons\"><set>TTaskDialog::tcbCancel</set></property>"
                        "<property name=\"DefaultButton\"><enum>tcbCancel</enum></property>"
                        "<property name=\"MainIcon\"><enum>TTaskDialog::tdiError</enum></property>"
                        "<property name=\"Flags\"><set></set></property>"
                        "<property name=\"ProgressBarPosition\">"));
    Edit(layout, QStringLiteral("<property name=\"Delay\">"),
         QStringLiteral("<property name=\"Style\"><enum>TBalloonHint::bhsStandard</enum></property>"
                        "<property name=\"Delay\">"));
    // This cuts everything from the connections to the end of the text, including the closing tag
    // of the document, which is then added again to keep the XML well formed.
    layout.truncate(layout.indexOf(QStringLiteral(" <connections>")));
    layout += QStringLiteral("</ui>\n");

    QWidget window;
    Load(window, layout);
    // Components are found by the object name given in the layout; the check after it stops the
    // test before a null pointer is used.
    const auto *dialog = window.findChild<TTaskDialog *>(QStringLiteral("TaskDialog1"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CommonButtons(), TTaskDialog::TaskDialogCommonButtons(TTaskDialog::tcbCancel));
    EXPECT_EQ(dialog->DefaultButton(), TTaskDialog::tcbCancel);
    EXPECT_EQ(dialog->MainIcon(), TTaskDialog::tdiError);
    EXPECT_EQ(dialog->Flags(), TTaskDialog::TaskDialogFlags());
    const auto *balloon = window.findChild<components::TBalloonHint *>(QStringLiteral("BalloonHint1"));
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Style(), components::TBalloonHint::bhsStandard);
    using namespace components::Anchoring;
    const auto *button = window.findChild<QWidget *>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    // The button is held as a plain QWidget, so its anchors are read through the property system
    // as a number and turned back into a set. They come from the stored layout, not from an edit.
    EXPECT_EQ(Anchors::fromInt(button->property("Anchors").toInt()), akTop | akRight);
}

} // namespace
