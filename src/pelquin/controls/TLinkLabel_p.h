#pragma once

#include <QString>

namespace pelquin {

// What a TLinkLabel holds, behind its d-pointer.
struct TLinkLabelPrivate
{
    QString caption;
    QString shownText; // what ShowCaption() last gave QLabel
};

} // namespace pelquin
