#pragma once

#include "components/controls/TLabeledEdit.h"
#include "components/form/TForm.h"

// A form the example shows modally: OK (the default button, Enter) keeps the name typed,
// Cancel (the cancel button, Esc) and the close box drop it.
class TfrmSettings : public components::TForm
{
    Q_OBJECT

public:
    components::TLabeledEdit *edtName = nullptr;

    explicit TfrmSettings(QWidget *parent = nullptr);
};
