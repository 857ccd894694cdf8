/*
 * Builds a form from a layout written out in code and reads the results back through the getters
 * of its two components. RegisterStandardClasses has to fill the registry before BuildLayout runs,
 * because the layout names its classes by text alone. Some keys carry their class as a prefix and
 * some stand bare, and both spellings must reach the component as its own value.
 */
#include "pelquin/form/StandardClasses.h"
#include "pelquin/dialogs/TTaskDialog.h"
#include "pelquin/formbuilder/ClassRegistry.h"
#include "pelquin/formbuilder/LayoutBuilder_p.h"
#include "pelquin/hints/TBalloonHint.h"

#include <gtest/gtest.h>

namespace {

using namespace pelquin;

LayoutProperty Keys(const char *name, std::initializer_list<const char *> keys, bool isSet)
{
    // Starting from no keys lets an empty list still say whether it is a set or a single value, as
    // the row for Flags needs.
    EnumerationKeys written{{}, isSet};
    for (const char *key : keys)
        written.keys.append(QString::fromLatin1(key));
    return {name, written, 0};
}

// Each standard class's own enumerations and sets, written as Designer writes them, reach the
// component as its own values.
TEST(StandardClasses, theirEnumerationsAndSetsReachTheComponents)
{
    constexpr bool asSet = true, asEnum = false;
    const Layout layout{
        .window = {.className = QStringLiteral("TForm"),
                   .name = QStringLiteral("Form"),
                   .children = {
                       {.className = QStringLiteral("TTaskDialog"),
                        .name = QStringLiteral("TaskDialog1"),
                        .properties = {Keys("CommonButtons", {"TTaskDialog::tcbCancel"}, asSet),
                                       Keys("DefaultButton", {"tcbCancel"}, asEnum),
                                       Keys("MainIcon", {"TTaskDialog::tdiError"}, asEnum),
                                       Keys("Flags", {}, asSet)}},
                       {.className = QStringLiteral("TBalloonHint"),
                        .name = QStringLiteral("BalloonHint1"),
                        .properties = {Keys("Style", {"TBalloonHint::bhsStandard"}, asEnum)}},
                   }}};
    ClassRegistry classes;
    RegisterStandardClasses(classes);
    QWidget window;
    BuildLayout(window, classes, layout);

    const auto *dialog = window.findChild<TTaskDialog *>(QStringLiteral("TaskDialog1"));
    // Stops the test here when the name finds nothing, since the lines below go through the
    // pointer.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CommonButtons(),
              TTaskDialog::TaskDialogCommonButtons(TTaskDialog::tcbCancel));
    EXPECT_EQ(dialog->DefaultButton(), TTaskDialog::tcbCancel);
    EXPECT_EQ(dialog->MainIcon(), TTaskDialog::tdiError);
    // A set written with no keys has to be accepted and read as no flags.
    EXPECT_EQ(dialog->Flags(), TTaskDialog::TaskDialogFlags());
    const auto *balloon = window.findChild<TBalloonHint *>(QStringLiteral("BalloonHint1"));
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Style(), TBalloonHint::bhsStandard);
}

} // namespace
