#pragma once

#include <QString>

#include <cstdint>

namespace pelquin {

// What a TComboBox holds, behind its d-pointer.
struct TComboBoxPrivate
{
    QString prefix; // typed so far, within the type-ahead pause
    std::int64_t lastKeyMs = 0;
    int itemHeight = 0;
};

} // namespace pelquin
