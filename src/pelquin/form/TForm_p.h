#pragma once

#include "pelquin/formbuilder/ClassRegistry.h"

#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace pelquin {

class TBalloonHint;

// What a TForm holds, behind its d-pointer.
struct TFormPrivate
{
    ClassRegistry classes;
    QString layoutPath; // empty for a form LoadLayout() did not build
    int formLine = 0;
    int modalResult = 0;
    bool showHint = false;
    int toldFontHeight = 0;
    bool shown = false;
    bool complete = false; // built by LoadLayout(), or completed at its first polish
    QEventLoop *modalLoop = nullptr;
    QPointer<QWidget> modalOwner;
    // What watches the controls each balloon shows for, one per balloon.
    QHash<TBalloonHint *, QPointer<QObject>> hintControllers;
};

} // namespace pelquin
