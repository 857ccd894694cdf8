/*
 * Loads a test layout into a form and records its creation and its button clicks.
 */
#include "TestForm.h"

#include "components/form/StandardClasses.h"

TestForm::TestForm(const QString &layout, bool withCountingButton)
{
    components::RegisterStandardClasses(Classes());
    if (withCountingButton)
        Classes().Register<CountingButton>(QStringLiteral("TButton"));
    LoadLayout(QStringLiteral(":/test-layouts/") + layout);
    // Both fields are bound before Created(), so that FormCreate finds them set.
    Bind(Button1, "Button1");
    Bind(Label1, "Label1");
    Created();
}

void TestForm::FormCreate(QObject *)
{
    ++createdCount;
    fieldsBoundWhenCreated = Button1 && Label1;
}

void TestForm::Button1Click(QObject *)
{
    if (onButton1Click)
        onButton1Click();
}
