#pragma once

#include "LayoutBuilder_p.h"

#include <QString>

class QWidget;

namespace pelquin {

class ClassRegistry;

// Where a form's layout came from, to name the file and line of a fault found after it was built.
struct LoadedLayout
{
    // The layout's file, as it was given to LoadFormLayout().
    QString path;
    // The line of the form's class: for what no single line of the file holds.
    int formLine = 0;
    // The line each property of each control was written on.
    PropertyLines propertyLines;

    // The line `property` of `object` was written on, or else the form's line.
    int LineOf(const QObject &object, const QByteArray &property) const;
    // Throws pelquin::Exception "Cannot load the layout PATH, line N: why".
    [[noreturn]] void Fail(int line, const QString &why) const;
};

// Reads a stored layout and builds it into the form. Throws pelquin::Exception naming the file,
// and the line and what went wrong there, or the system's reason when the file cannot be read.
LoadedLayout LoadFormLayout(QWidget &form, const ClassRegistry &registry, const QString &path);

} // namespace pelquin
