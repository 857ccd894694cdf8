#include "TfrmDemo.h"

#include "components/form/StandardClasses.h"

TfrmDemo *frmDemo = nullptr;

TfrmDemo::TfrmDemo(QWidget *parent) : TForm(parent)
{
    components::RegisterStandardClasses(Classes());
    TCountingButton::Register(Classes());
    LoadLayout(QStringLiteral(":/forms/frmDemo.ui"));

    Bind(btnCount, "btnCount");
    Bind(btnAsk, "btnAsk");
    Bind(lblAnswer, "lblAnswer");
    Bind(TaskDialog1, "TaskDialog1");
    Bind(BalloonHint1, "BalloonHint1");
    Created();
}

void TfrmDemo::btnAskClick(QObject *)
{
    TaskDialog1->Execute();
    lblAnswer->setText(TaskDialog1->ModalResult() == components::TTaskDialog::mrOk
                           ? QStringLiteral("You said OK.")
                           : QStringLiteral("You cancelled."));
}
