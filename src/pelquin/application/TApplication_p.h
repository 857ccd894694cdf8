#pragma once

#include "pelquin/form/TForm.h"

#include <QApplication>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace pelquin {

// What a TApplication holds, behind its d-pointer.
struct TApplicationPrivate
{
    // The command line Qt sees when it is to see the program's name alone; Qt keeps a reference
    // to it, so it outlives the Qt application below.
    int ownArgc = 1;
    char *ownArgv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt;
    QString title;
    QPointer<TForm> mainForm;
    std::vector<QPointer<TForm>> forms;
    bool mainFormOnTaskBar = false;
};

} // namespace pelquin
