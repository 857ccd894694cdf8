/*
 * Tests how the application derives its title, how it words an error report, and how it handles an
 * exception from a click handler. The first two are pure text functions checked by tables; the
 * third needs a real form and a watcher that answers the error boxes.
 */
#include "TestForm.h"

#include "components/TApplication.h"
#include "core/Exception.h"
#include "support/ModalWatcher.h"

#include <gtest/gtest.h>

#include <QTest>

using components::TApplication;

namespace {

// The title is the file name without its folders, cut at the first dot, with the first letter in
// upper case only if it was so and the rest in lower case: pELQUIN becomes pelquin.
TEST(Application, titleComesFromTheExecutablesName)
{
    const struct
    {
        const char *path, *title;
    } cases[] = {
        {"PelquinMagic", "Pelquinmagic"},
        {"/usr/bin/PelquinMagic", "Pelquinmagic"},
        {"Pelquin.Magic.exe", "Pelquin"},
        {"pELQUIN", "pelquin"},
        {"./PELQUIN.EXE", "Pelquin"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(TApplication::TitleFromExecutable(QString::fromLatin1(c.path)),
                  QString::fromLatin1(c.title));
    }
}

TEST(Application, errorReportAddsAFullStopOnlyAfterCharactersSortingAboveIt)
{
    // The last character is compared with the full stop, code 46. The slash (47) and 7 (55) sort
    // above it and get one; the comma (44), closing bracket (41) and blank (32) do not. An empty
    // message stays empty.
    const struct
    {
        const char *message, *shown;
    } cases[] = {
        {"Disk full", "Disk full."},     {"Done.", "Done."},   {"Stop!", "Stop!"},
        {"(see above)", "(see above)"}, {"one, two,", "one, two,"},
        {"trailing blank ", "trailing blank "},              {"", ""},
        {"ends in 7", "ends in 7."},    {"slash/", "slash/."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.message << '"');
        EXPECT_EQ(TApplication::ErrorReportText(QString::fromLatin1(c.message)),
                  QString::fromLatin1(c.shown));
    }
}

TEST(Application, anErrorInAHandlerIsReportedAndTheProgramCarriesOn)
{
    TestForm form(QStringLiteral("complete.ui"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    int handled = 0;
    form.onButton1Click = [&] {
        ++handled;
        throw core::Exception("The handler failed");
    };

    ModalWatcher watcher;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The second click shows that the first error did not cut the button off from its handler.
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    EXPECT_EQ(handled, 2);
    ASSERT_EQ(watcher.seen().size(), 2u);
    for (const auto &shown : watcher.seen()) {
        EXPECT_EQ(shown.title, components::Application->Title());
        EXPECT_EQ(shown.text, QStringLiteral("The handler failed."));
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isEnabled());
}

} // namespace
