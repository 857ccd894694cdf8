#include "TfrmDemo.h"

#include "TfrmSettings.h"

#include "pelquin/form/StandardClasses.h"

#include "pelquin/core/ModalResult.h"

TfrmDemo *frmDemo = nullptr;

TfrmDemo::TfrmDemo(QWidget *parent) : TForm(parent)
{
    pelquin::RegisterStandardClasses(Classes());
    TCountingButton::Register(Classes());
    LoadLayout(QStringLiteral(":/forms/frmDemo.ui"));

    Bind(btnCount, "btnCount");
    Bind(btnAsk, "btnAsk");
    Bind(btnSettings, "btnSettings");
    Bind(lblAnswer, "lblAnswer");
    Bind(TaskDialog1, "TaskDialog1");
    Bind(BalloonHint1, "BalloonHint1");
    Created();
}

void TfrmDemo::btnAskClick(QObject *)
{
    TaskDialog1->Execute();
    lblAnswer->setText(TaskDialog1->ModalResult() == pelquin::mrOk
                           ? QStringLiteral("You said OK.")
                           : QStringLiteral("You cancelled."));
}

void TfrmDemo::btnSettingsClick(QObject *)
{
    TfrmSettings settings(this);
    settings.edtName->setText(m_name);
    settings.ShowGreeted(m_greeted);
    if (settings.ShowModal() != pelquin::mrOk)
        return;
    m_name = settings.edtName->text();
    m_greeted.append(m_name);
    lblAnswer->setText(QStringLiteral("%1, %2.").arg(settings.cmbGreeting->currentText(), m_name));
}
