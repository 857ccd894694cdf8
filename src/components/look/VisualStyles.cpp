#include "VisualStyles.h"

#include <QApplication>
#include <QStyle>

namespace components {

bool VisualStylesEnabled()
{
    return QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) !=
           0;
}

} // namespace components
