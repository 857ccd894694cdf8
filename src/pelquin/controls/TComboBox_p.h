#pragma once

#include <QString>
#include <QtGlobal>

namespace pelquin {

// What a TComboBox holds, behind its d-pointer.
struct TComboBoxPrivate
{
    QString prefix; // typed so far, within the type-ahead pause
    qint64 lastKeyMs = 0;
    int itemHeight = 0;
};

} // namespace pelquin
