#include "TfrmSettings.h"

#include "components/form/StandardClasses.h"

TfrmSettings::TfrmSettings(QWidget *parent) : TForm(parent)
{
    components::RegisterStandardClasses(Classes());
    LoadLayout(QStringLiteral(":/forms/frmSettings.ui"));
    Bind(edtName, "edtName");
    Created();
}
