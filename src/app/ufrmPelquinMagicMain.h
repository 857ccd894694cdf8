#pragma once

#include "uButtonInterceptor.h"

#include "pelquin/controls/TButton.h"
#include "pelquin/controls/TCheckBox.h"
#include "pelquin/controls/TComboBox.h"
#include "pelquin/controls/TLabel.h"
#include "pelquin/controls/TLabeledEdit.h"
#include "pelquin/controls/TLinkLabel.h"
#include "pelquin/controls/TProgressBar.h"
#include "pelquin/controls/TTrackBar.h"
#include "pelquin/dialogs/TTaskDialog.h"
#include "pelquin/form/TForm.h"
#include "pelquin/grid/TStringGrid.h"
#include "pelquin/hints/TBalloonHint.h"

// The program's one window, "Pelquin Magic!", built from its stored layout.
class TfrmPelquinMagicMain : public pelquin::TForm
{
    Q_OBJECT

public:
    // The fields name the kit's controls without their namespace, here only. The one TButton is
    // the guarded button; the form also registers it after the kit's standard classes, so the
    // layout's TButtons are built as guarded buttons too.
    using TBalloonHint = pelquin::TBalloonHint;
    using TButton = uButtonInterceptor::TButton;
    using TCheckBox = pelquin::TCheckBox;
    using TComboBox = pelquin::TComboBox;
    using TLabel = pelquin::TLabel;
    using TLabeledEdit = pelquin::TLabeledEdit;
    using TLinkLabel = pelquin::TLinkLabel;
    using TProgressBar = pelquin::TProgressBar;
    using TStringGrid = pelquin::TStringGrid;
    using TTaskDialog = pelquin::TTaskDialog;
    using TTrackBar = pelquin::TTrackBar;

    TButton *Button1 = nullptr;
    TCheckBox *CheckBox1 = nullptr;
    TComboBox *cmbDateStuff = nullptr;
    TProgressBar *ProgressBar1 = nullptr;
    TTrackBar *TrackBar1 = nullptr;
    TButton *Button2 = nullptr;
    TTaskDialog *TaskDialog1 = nullptr;
    TBalloonHint *BalloonHint1 = nullptr;
    TLabeledEdit *LabeledEdit1 = nullptr;
    TStringGrid *StringGrid1 = nullptr;
    TLinkLabel *LinkLabel1 = nullptr;
    TLabel *Label1 = nullptr;

    explicit TfrmPelquinMagicMain(QWidget *parent = nullptr);

public Q_SLOTS:
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void TrackBar1Change(QObject *Sender);
};

extern TfrmPelquinMagicMain *frmPelquinMagicMain;
