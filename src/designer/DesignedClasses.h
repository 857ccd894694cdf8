#pragma once

#include "components/controls/TButton.h"
#include "components/controls/TCheckBox.h"
#include "components/controls/TComboBox.h"
#include "components/controls/TLabel.h"
#include "components/controls/TLabeledEdit.h"
#include "components/controls/TLinkLabel.h"
#include "components/controls/TProgressBar.h"
#include "components/controls/TTrackBar.h"
#include "components/dialogs/TTaskDialog.h"
#include "components/form/TForm.h"
#include "components/grid/TStringGrid.h"
#include "components/hints/TBalloonHint.h"

// The kit's classes under their layout names, for Qt Designer alone: Designer names a widget by
// the class its meta-object gives, and writes that name into the forms it saves, where the kit's
// reader looks for "TButton", not "components::TButton". Each adds nothing else.

class TForm : public components::TForm
{
    Q_OBJECT

public:
    using components::TForm::TForm;
};

class TButton : public components::TButton
{
    Q_OBJECT

public:
    using components::TButton::TButton;
};

class TCheckBox : public components::TCheckBox
{
    Q_OBJECT

public:
    using components::TCheckBox::TCheckBox;
};

class TComboBox : public components::TComboBox
{
    Q_OBJECT

public:
    using components::TComboBox::TComboBox;
};

class TLabel : public components::TLabel
{
    Q_OBJECT

public:
    using components::TLabel::TLabel;
};

class TLabeledEdit : public components::TLabeledEdit
{
    Q_OBJECT

public:
    using components::TLabeledEdit::TLabeledEdit;
};

class TLinkLabel : public components::TLinkLabel
{
    Q_OBJECT

public:
    using components::TLinkLabel::TLinkLabel;
};

class TProgressBar : public components::TProgressBar
{
    Q_OBJECT

public:
    using components::TProgressBar::TProgressBar;
};

class TTrackBar : public components::TTrackBar
{
    Q_OBJECT

public:
    using components::TTrackBar::TTrackBar;
};

class TStringGrid : public components::TStringGrid
{
    Q_OBJECT

public:
    using components::TStringGrid::TStringGrid;
};

class TBalloonHint : public components::TBalloonHint
{
    Q_OBJECT

public:
    using components::TBalloonHint::TBalloonHint;
};

class TTaskDialog : public components::TTaskDialog
{
    Q_OBJECT

public:
    using components::TTaskDialog::TTaskDialog;
};
