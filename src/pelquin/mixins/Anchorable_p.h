#pragma once

#include "pelquin/anchoring/Anchoring.h"

namespace pelquin {

// What an AnchorableBase holds, behind its d-pointer.
struct AnchorableBasePrivate
{
    Anchoring::Anchors anchors = Anchoring::akLeft | Anchoring::akTop;
    Anchoring::Align align = Anchoring::alNone;
};

} // namespace pelquin
