#pragma once

#include "TCountingButton.h"

#include "components/controls/TLabel.h"
#include "components/dialogs/TTaskDialog.h"
#include "components/form/TForm.h"
#include "components/hints/TBalloonHint.h"

// The example's window, built from its own stored layout.
class TfrmDemo : public components::TForm
{
    Q_OBJECT

public:
    TCountingButton *btnCount = nullptr;
    TCountingButton *btnAsk = nullptr;
    TCountingButton *btnSettings = nullptr;
    components::TLabel *lblAnswer = nullptr;
    components::TTaskDialog *TaskDialog1 = nullptr;
    components::TBalloonHint *BalloonHint1 = nullptr;

    explicit TfrmDemo(QWidget *parent = nullptr);

public slots:
    void btnAskClick(QObject *Sender);
    void btnSettingsClick(QObject *Sender);

private:
    QString m_name;
};

extern TfrmDemo *frmDemo;
