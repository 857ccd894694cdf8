/*
 * Checks how TApplication forms its title, words an error and survives a handler that throws. The
 * first two tests are tables of input and expected text; the third clicks a throwing button twice
 * and compares the message boxes with what reached standard error.
 */
#include "TestForm.h"

#include "components/application/TApplication.h"
#include "core/Exception.h"
#include "support/ModalWatcher.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdio>
#include <string>

#include <unistd.h>

using components::TApplication;

namespace {

// What the program writes to standard error while the object lives.
class CapturedStandardError
{
public:
    // m_saved keeps the original descriptor, the only way back once dup2 has replaced it.
    CapturedStandardError() : m_file(std::tmpfile()), m_saved(dup(STDERR_FILENO))
    {
        // Text still buffered belongs to the old destination and must go there first.
        std::fflush(stderr);
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        // Flushed while the redirection still holds, so that late text lands in the file and not
        // on the real standard error.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        std::fclose(m_file);
    }
    // A copy would close the same file and descriptor a second time.
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

    std::string Text() const
    {
        std::fflush(stderr);
        std::string text;
        // The redirected descriptor shares its position with m_file; reading to the end leaves it
        // where further output appends.
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE *m_file;
    int m_saved;
};

// The folder goes first, then everything from the first dot; the first letter stays as it is and
// the rest turns lower case, so "pELQUIN" gives "pelquin".
TEST(Application, titleComesFromTheExecutablesName)
{
    const struct
    {
        const char *path, *title;
    } cases[] = {
        {"PelquinMagic", "Pelquinmagic"}, {"/usr/bin/PelquinMagic", "Pelquinmagic"},
        {"Pelquin.Magic.exe", "Pelquin"}, {"pELQUIN", "pelquin"},
        {"./PELQUIN.EXE", "Pelquin"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(TApplication::TitleFromExecutable(QString::fromLatin1(c.path)),
                  QString::fromLatin1(c.title));
    }
}

// The slash is the character just above the full stop, so "slash/" gains one, while the comma,
// just below, does not.
TEST(Application, errorReportAddsAFullStopOnlyAfterCharactersSortingAboveIt)
{
    const struct
    {
        const char *message, *shown;
    } cases[] = {
        {"Disk full", "Disk full."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"one, two,", "one, two,"},
        {"trailing blank ", "trailing blank "},
        {"", ""},
        {"ends in 7", "ends in 7."},
        {"slash/", "slash/."},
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
    const CapturedStandardError standardError;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    EXPECT_EQ(handled, 2);
    // Said on standard error too, for a terminal or a log.
    const std::string line =
        components::Application->Title().toStdString() + ": The handler failed\n";
    // Standard error gets the message as thrown; only the box adds the full stop.
    EXPECT_EQ(standardError.Text(), line + line);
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
