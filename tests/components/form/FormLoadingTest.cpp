#include "TestForm.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(dynamic_cast<TestForm::CountingButton *>(plain.Button1), nullptr);

    TestForm shadowed(QStringLiteral("complete.ui"), true);
    EXPECT_NE(dynamic_cast<TestForm::CountingButton *>(shadowed.Button1), nullptr);
}

TEST(FormLoading, problemsInTheLayoutAreClearErrors)
{
    const struct
    {
        const char *layout;
        const char *message;
    } cases[] = {
        {"missing-component.ui", "has no component Label1"},
        {"unknown-class.ui", "line 11: Label1 is of the unknown class TFancyLabel"},
        {"no-such-layout.ui", "Cannot read the layout"},
        {"unknown-handler.ui", "line 12: cannot connect Button1 OnClick(QObject*) to TestForm "
                               "Button9Click(QObject*)"},
        {"malformed.ui", "Cannot load the layout :/test-layouts/malformed.ui, line 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        try {
            TestForm form(QString::fromLatin1(c.layout));
            ADD_FAILURE() << c.layout << " loaded";
        } catch (const core::Exception &error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
