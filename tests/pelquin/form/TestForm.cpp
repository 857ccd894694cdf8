#include "TestForm.h"

#include "pelquin/form/StandardClasses.h"

TestForm::TestForm(const QString &layout, bool withCountingButton, QWidget *owner) : TForm(owner)
{
    pelquin::RegisterStandardClasses(Classes());
    if (withCountingButton)
        Classes().Register<CountingButton>(QStringLiteral("TButton"));
    // A bare name is one of the test layouts; a path is taken as it is.
    LoadLayout(layout.isEmpty() || layout.contains(QLatin1Char('/'))
                   ? layout
                   : QStringLiteral(":/test-layouts/") + layout);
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
