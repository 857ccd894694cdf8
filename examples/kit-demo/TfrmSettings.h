#pragma once

#include "ui_frmSettings.h"

#include "pelquin/form/TForm.h"

// A form the example shows modally, drawn in Qt Designer with the kit's plugin and compiled by
// uic (AUTOUIC): OK (the default button, Enter) keeps the name typed and the greeting picked,
// Cancel (the cancel button, Esc) and the close box drop them. Help explains them in a task
// dialog, and the slider's cheer shows in the bar along the bottom.
class TfrmSettings : public pelquin::TForm, public Ui::frmSettings
{
    Q_OBJECT

public:
    explicit TfrmSettings(QWidget *parent = nullptr);

    // The names greeted so far, one line each under the grid's heading.
    void ShowGreeted(const QStringList &names);
};
