/*
 * Loads test layouts through TestForm and checks both outcomes: a built form with its fields
 * filled in, or an exception whose text matches exactly. Loading happens in the constructor, so
 * the tests inspect the form, or catch the error, straight after creating it. The fault cases
 * share one body over a table of rows; where the text depends on the system, a helper opens the
 * same path with QFile and its error string completes the expected message.
 */
#include "TestForm.h"

#include "pelquin/core/Exception.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(FormLoading, buildsTheLayoutBindsFieldsAndRunsTheCreationEventOnce)
{
    TestForm form(QStringLiteral("complete.ui"));
    ASSERT_NE(form.Button1, nullptr);
    ASSERT_NE(form.Label1, nullptr);
    EXPECT_EQ(form.objectName(), QStringLiteral("TestForm"));
    EXPECT_EQ(form.size(), QSize(200, 100));
    EXPECT_EQ(form.Button1->geometry(), QRect(10, 10, 75, 25));
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Press"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Text"));
    EXPECT_EQ(form.createdCount, 1);
    EXPECT_TRUE(form.fieldsBoundWhenCreated);
}

TEST(FormLoading, aClassRegisteredLaterShadowsTheKitsOwn)
{
    TestForm plain(QStringLiteral("complete.ui"));
    // Both forms declare the same field type, so only the runtime type shows which class was
    // created.
    EXPECT_EQ(dynamic_cast<TestForm::CountingButton *>(plain.Button1), nullptr);

    TestForm shadowed(QStringLiteral("complete.ui"), true);
    EXPECT_NE(dynamic_cast<TestForm::CountingButton *>(shadowed.Button1), nullptr);
}

// What only a form loading its file meets; what is wrong inside a layout is the reader's and the
// builder's to name.
struct FileFault
{
    const char *what;
    const char *layout;
    const char *message; // REASON stands for what QFile says of `path`
    // Stays empty in rows without REASON, as it is read only for that replacement.
    const char *path = "";
    friend void PrintTo(const FileFault &row, std::ostream *out) { *out << row.what; }
};

class FormLoadingFault : public testing::TestWithParam<FileFault>
{
};

// The system's reason, in the words of the Qt the tests run on.
std::string ReasonQFileGives(const QString &path)
{
    QFile file(path);
    // A path that opened would give no reason to compare with, so such a row fails here.
    EXPECT_FALSE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.error(), QFileDevice::NoError);
    return file.errorString().toStdString();
}

TEST_P(FormLoadingFault, isAClearError)
{
    std::string message = GetParam().message;
    // The 6 is the length of REASON: "Cannot read the layout /tmp: REASON" keeps its start and
    // ends in QFile's words.
    if (const auto reason = message.find("REASON"); reason != std::string::npos)
        message.replace(reason, 6, ReasonQFileGives(QString::fromLatin1(GetParam().path)));
    try {
        TestForm form(QString::fromLatin1(GetParam().layout));
        // Reached only if the constructor did not throw; without it, a faulty layout that loads
        // would pass.
        ADD_FAILURE() << GetParam().layout << " loaded";
    } catch (const pelquin::Exception &error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    File, FormLoadingFault,
    testing::Values(
        FileFault{"no file", "no-such-layout.ui",
                  "Cannot read the layout :/test-layouts/no-such-layout.ui: REASON",
                  ":/test-layouts/no-such-layout.ui"},
        FileFault{"a folder", "/tmp", "Cannot read the layout /tmp: REASON", "/tmp"},
        FileFault{"no file name", "", "Cannot load a layout without a file name"},
        FileFault{"a file that is no layout", "not-a-layout.ui",
                  "Cannot load the layout :/test-layouts/not-a-layout.ui, line 2: no <ui> element"},
        FileFault{"a component the form binds is missing", "missing-component.ui",
                  "Cannot load the layout :/test-layouts/missing-component.ui, line 3: TestForm "
                  "has no component Label1 of the expected class"}),
    support::RowNamed());

} // namespace
