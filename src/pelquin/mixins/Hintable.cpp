/*
 * Keeps a control's hint and its on/off switch, and reports whether a store changed them, which
 * decides if the setters emit.
 */
#include "Hintable.h"
#include "Hintable_p.h"

#include <utility>

namespace pelquin {

HintableBase::HintableBase() : d(std::make_unique<HintableBasePrivate>()) {}

HintableBase::~HintableBase() = default;

QString HintableBase::Hint() const
{
    return d->hint;
}

bool HintableBase::ShowHint() const
{
    return d->showHint;
}

bool HintableBase::StoreHint(const QString &hint)
{
    // An equal hint is stored too, but yields false.
    return std::exchange(d->hint, hint) != hint;
}

bool HintableBase::StoreShowHint(bool show)
{
    return std::exchange(d->showHint, show) != show;
}

} // namespace pelquin
