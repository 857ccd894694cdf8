#pragma once

#include <QString>

namespace pelquin {

// What a HintableBase holds, behind its d-pointer.
struct HintableBasePrivate
{
    QString hint;
    bool showHint = true;
};

} // namespace pelquin
