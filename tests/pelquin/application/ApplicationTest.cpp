/*
 * Checks how a title is made from an executable's path, how an error's message is worded for its
 * report, and what happens when a handler throws. The first two run tables of Text rows through
 * static functions of TApplication. The last clicks a button whose handler throws, then compares
 * the dialogs ModalWatcher saw with the text CapturedStandardError collected in a temporary file.
 */
#include "TestForm.h"

#include "pelquin/application/TApplication.h"
#include "pelquin/core/Exception.h"
#include "support/ModalWatcher.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdio>
#include <string>

#include <unistd.h>

using pelquin::TApplication;

namespace {

// What the program writes to standard error while the object lives.
class CapturedStandardError
{
public:
    // dup keeps a second descriptor on the real standard error, which the destructor needs to put
    // it back.
    CapturedStandardError() : m_file(std::tmpfile()), m_saved(dup(STDERR_FILENO))
    {
        // Flushed before the switch, so text buffered earlier still goes to the real standard
        // error.
        std::fflush(stderr);
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        // Flushed while descriptor 2 still points at the file, or the last captured text would
        // come out on the real standard error.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        std::fclose(m_file);
    }
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

    // Descriptor 2 and m_file share one file position after dup2. Reading to the end leaves it
    // there, so later output is appended and Text can be called again.
    std::string Text() const
    {
        std::fflush(stderr);
        std::string text;
        std::rewind(m_file);
        // An int, so that EOF stays distinct from a byte of 0xFF.
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE *m_file;
    int m_saved;
};

// A text in, a text out.
struct Text
{
    const char *what;
    const char *given, *expected;
    friend void PrintTo(const Text &row, std::ostream *out) { *out << row.what; }
};

class TitleFromExecutableRow : public testing::TestWithParam<Text>
{
};

// The first letter keeps its case and the others become lower case, so pELQUIN gives pelquin.
// Directories go first, which is why the dot in ./PELQUIN.EXE doesn't count as the first one.
TEST_P(TitleFromExecutableRow, isTheExecutablesNameUpToItsFirstDot)
{
    EXPECT_EQ(TApplication::TitleFromExecutable(QString::fromLatin1(GetParam().given)),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleFromExecutableRow,
    testing::Values(Text{"a bare name", "PelquinMagic", "Pelquinmagic"},
                    Text{"a full path", "/usr/bin/PelquinMagic", "Pelquinmagic"},
                    Text{"a name with dots", "Pelquin.Magic.exe", "Pelquin"},
                    Text{"a first letter in lower case", "pELQUIN", "pelquin"},
                    Text{"a relative path in capitals", "./PELQUIN.EXE", "Pelquin"}),
    support::RowNamed());

class ErrorReportTextRow : public testing::TestWithParam<Text>
{
};

TEST_P(ErrorReportTextRow, addsAFullStopOnlyAfterCharactersSortingAboveIt)
{
    EXPECT_EQ(TApplication::ErrorReportText(QString::fromLatin1(GetParam().given)),
              QString::fromLatin1(GetParam().expected));
}

// The last character decides, by its place in ASCII against the full stop at 46. The blank (32),
// exclamation mark (33), parenthesis (41) and comma (44) sort below it and get nothing, while the
// slash (47), digits and letters sort above and get one.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorReportTextRow,
    testing::Values(Text{"a letter gets one", "Disk full", "Disk full."},
                    Text{"a full stop keeps its own", "Done.", "Done."},
                    Text{"an exclamation mark gets none", "Stop!", "Stop!"},
                    Text{"a parenthesis gets none", "(see above)", "(see above)"},
                    Text{"a comma gets none", "one, two,", "one, two,"},
                    Text{"a blank gets none", "trailing blank ", "trailing blank "},
                    Text{"an empty message stays empty", "", ""},
                    Text{"a digit gets one", "ends in 7", "ends in 7."},
                    Text{"a slash gets one", "slash/", "slash/."}),
    support::RowNamed());

TEST(Application, anErrorInAHandlerIsReportedAndTheProgramCarriesOn)
{
    TestForm form(QStringLiteral("complete.ui"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    int handled = 0;
    form.onButton1Click = [&] {
        ++handled;
        throw pelquin::Exception("The handler failed");
    };

    // Both observers are in place before the first click, or its report would go unrecorded.
    ModalWatcher watcher;
    const CapturedStandardError standardError;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The second click shows that the form still answers after the first error.
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    EXPECT_EQ(handled, 2);
    // Said on standard error too, for a terminal or a log.
    const std::string line = pelquin::Application->Title().toStdString() + ": The handler failed\n";
    // Standard error gets the message as thrown, while the dialog's text below has the full stop
    // added.
    EXPECT_EQ(standardError.Text(), line + line);
    ASSERT_EQ(watcher.seen().size(), 2u);
    for (const auto &shown : watcher.seen()) {
        EXPECT_EQ(shown.title, pelquin::Application->Title());
        EXPECT_EQ(shown.text, QStringLiteral("The handler failed."));
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isEnabled());
}

} // namespace
