#pragma once

#include "uButtonInterceptor.h"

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

// The program's one window, "Pelquin Magic!", built from its stored layout.
class TfrmPelquinMagicMain : public components::TForm
{
    Q_OBJECT

public:
    // The fields name the kit's controls without their namespace, here only. The one TButton is
    // the guarded button; the form also registers it after the kit's standard classes, so the
    // layout's TButtons are built as guarded buttons too.
    using TBalloonHint = components::TBalloonHint;
    using TButton = uButtonInterceptor::TButton;
    using TCheckBox = components::TCheckBox;
    using TComboBox = components::TComboBox;
    using TLabel = components::TLabel;
    using TLabeledEdit = components::TLabeledEdit;
    using TLinkLabel = components::TLinkLabel;
    using TProgressBar = components::TProgressBar;
    using TStringGrid = components::TStringGrid;
    using TTaskDialog = components::TTaskDialog;
    using TTrackBar = components::TTrackBar;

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

public slots:
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void TrackBar1Change(QObject *Sender);
};

extern TfrmPelquinMagicMain *frmPelquinMagicMain;
