#include "TfrmSettings.h"

#include <algorithm>

TfrmSettings::TfrmSettings(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    grdGreeted->SetCell(0, 0, QStringLiteral("Greeted"));
    connect(btnHelp, &pelquin::TButton::OnClick, TaskDialog1, [this] { TaskDialog1->Execute(); });
}

void TfrmSettings::ShowGreeted(const QStringList &names)
{
    grdGreeted->setRowCount(grdGreeted->FixedRows() + std::max<int>(1, names.size()));
    for (int line = 0; line < names.size(); ++line)
        grdGreeted->SetCell(0, grdGreeted->FixedRows() + line, names[line]);
}
