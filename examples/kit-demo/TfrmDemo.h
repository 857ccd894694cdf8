#pragma once

#include "TCountingButton.h"

#include "pelquin/controls/TLabel.h"
#include "pelquin/dialogs/TTaskDialog.h"
#include "pelquin/form/TForm.h"
#include "pelquin/hints/TBalloonHint.h"

// The example's window, built from its own stored layout.
class TfrmDemo : public pelquin::TForm
{
    Q_OBJECT

public:
    TCountingButton *btnCount = nullptr;
    TCountingButton *btnAsk = nullptr;
    TCountingButton *btnSettings = nullptr;
    pelquin::TLabel *lblAnswer = nullptr;
    pelquin::TTaskDialog *TaskDialog1 = nullptr;
    pelquin::TBalloonHint *BalloonHint1 = nullptr;

    explicit TfrmDemo(QWidget *parent = nullptr);

public Q_SLOTS:
    void btnAskClick(QObject *Sender);
    void btnSettingsClick(QObject *Sender);

private:
    QString m_name;
    QStringList m_greeted;
};

extern TfrmDemo *frmDemo;
