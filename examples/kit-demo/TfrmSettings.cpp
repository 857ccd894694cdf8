#include "TfrmSettings.h"

#include "pelquin/form/StandardClasses.h"

TfrmSettings::TfrmSettings(QWidget *parent) : TForm(parent)
{
    pelquin::RegisterStandardClasses(Classes());
    LoadLayout(QStringLiteral(":/forms/frmSettings.ui"));
    Bind(edtName, "edtName");
    Created();
}
