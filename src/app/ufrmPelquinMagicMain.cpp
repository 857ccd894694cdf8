/*
 * Builds the program's window from a compiled-in layout and answers its events. The constructor
 * registers classes, loads the layout, binds the fields and fills the list, in that order, since
 * each step uses what the earlier ones made. The handlers then work through the bound fields
 * alone.
 */
#include "ufrmPelquinMagicMain.h"

#include "uEntryLines.h"

#include "pelquin/form/StandardClasses.h"
#include "pelquin/platform/Announcement.h"

#include "pelquin/core/Random.h"

TfrmPelquinMagicMain *frmPelquinMagicMain = nullptr;

TfrmPelquinMagicMain::TfrmPelquinMagicMain(QWidget *parent) : TForm(parent)
{
    pelquin::RegisterStandardClasses(Classes());
    // Must precede LoadLayout, which builds the buttons from the classes registered by then.
    uButtonInterceptor::RegisterClasses(Classes());
    LoadLayout(QStringLiteral(":/forms/ufrmPelquinMagicMain.ui"));

    Bind(Button1, "Button1");
    Bind(CheckBox1, "CheckBox1");
    Bind(cmbDateStuff, "cmbDateStuff");
    Bind(ProgressBar1, "ProgressBar1");
    Bind(TrackBar1, "TrackBar1");
    Bind(Button2, "Button2");
    Bind(TaskDialog1, "TaskDialog1");
    Bind(BalloonHint1, "BalloonHint1");
    Bind(LabeledEdit1, "LabeledEdit1");
    Bind(StringGrid1, "StringGrid1");
    Bind(LinkLabel1, "LinkLabel1");
    Bind(Label1, "Label1");

    for (const uEntryLines::Entry &entry : uEntryLines::Entries)
        cmbDateStuff->addItem(
            QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    // Adding the first item to an empty combo box selects it; -1 clears that, so Button1Click
    // appends nothing until the user picks an entry.
    cmbDateStuff->setCurrentIndex(-1);

    Created();
}

void TfrmPelquinMagicMain::FormCreate(QObject *)
{
    pelquin::Randomize();
}

void TfrmPelquinMagicMain::Button1Click(QObject *)
{
    const int index = cmbDateStuff->currentIndex();
    // Index 2, for example, calls ThisWeekNumber; -1 means no entry is chosen.
    if (index < 0 || index >= static_cast<int>(uEntryLines::Entries.size()))
        return;
    StringGrid1->setRowCount(StringGrid1->RowCount() + 1);
    const QString line = QString::fromStdString(
        uEntryLines::Entries[static_cast<std::size_t>(index)].line(CheckBox1->isChecked()));
    // Rows count from 0: when 5 rows grow to 6, the line goes into row 5.
    StringGrid1->SetCell(0, StringGrid1->RowCount() - 1, line);
    // The focus stays on the button: a screen reader would not otherwise tell of the line.
    pelquin::AnnouncePolitely(StringGrid1, line);
}

void TfrmPelquinMagicMain::Button2Click(QObject *)
{
    TaskDialog1->Execute();
}

void TfrmPelquinMagicMain::TrackBar1Change(QObject *)
{
    // Position 7 shows as 70.
    ProgressBar1->setValue(TrackBar1->value() * 10);
}
