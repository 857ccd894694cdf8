#pragma once

#include "pelquin/controls/TLabeledEdit.h"
#include "pelquin/form/TForm.h"

// A form the example shows modally: OK (the default button, Enter) keeps the name typed,
// Cancel (the cancel button, Esc) and the close box drop it.
class TfrmSettings : public pelquin::TForm
{
    Q_OBJECT

public:
    pelquin::TLabeledEdit *edtName = nullptr;

    explicit TfrmSettings(QWidget *parent = nullptr);
};
