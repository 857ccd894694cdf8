#pragma once

#include "DetailsButton_p.h"
#include "TTaskDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

namespace pelquin {

// What a TTaskDialog holds, behind its d-pointer: its parts, owned by its layouts once the
// constructor has placed them, and its settings.
struct TTaskDialogPrivate
{
    QLabel *icon = new QLabel;
    QLabel *title = new QLabel;
    QLabel *text = new QLabel;
    QLabel *expandedText = new QLabel;
    DetailsButton *expander = new DetailsButton;
    QPushButton *ok = new QPushButton;
    QPushButton *cancel = new QPushButton;
    TTaskDialog::TaskDialogCommonButtons commonButtons;
    TTaskDialog::TaskDialogCommonButton defaultButton = TTaskDialog::tcbOk;
    TTaskDialog::TaskDialogIcon mainIcon = TTaskDialog::tdiInformation;
    bool iconDrawn = false;
    TTaskDialog::TaskDialogFlags flags;
    int progressBarPosition = 0;
    int modalResult = mrNone;
    QString expandButtonCaption;
};

} // namespace pelquin
