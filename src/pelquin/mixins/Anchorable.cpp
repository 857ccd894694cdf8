/*
 * Keeps a control's anchors and alignment, and reports whether each store changed them, so that
 * the setters signal only real changes.
 */
#include "Anchorable.h"
#include "Anchorable_p.h"

#include <utility>

namespace pelquin {

AnchorableBase::AnchorableBase() : d(std::make_unique<AnchorableBasePrivate>()) {}

AnchorableBase::~AnchorableBase() = default;

Anchoring::Anchors AnchorableBase::Anchors() const
{
    return d->anchors;
}

Anchoring::Align AnchorableBase::Align() const
{
    return d->align;
}

bool AnchorableBase::StoreAnchors(Anchoring::Anchors anchors)
{
    // exchange() returns the old value for the comparison.
    return std::exchange(d->anchors, anchors) != anchors;
}

bool AnchorableBase::StoreAlign(Anchoring::Align align)
{
    return std::exchange(d->align, align) != align;
}

} // namespace pelquin
