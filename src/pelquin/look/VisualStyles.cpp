/*
 * Recognises the classic style by its name, in upper or lower case.
 */
#include "VisualStyles_p.h"

#include <QApplication>
#include <QStyle>

namespace pelquin {

bool VisualStylesEnabled()
{
    return QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) !=
           0;
}

} // namespace pelquin
