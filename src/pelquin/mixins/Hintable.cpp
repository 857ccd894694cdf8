#include "Hintable.h"
#include "Hintable_p.h"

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
    if (hint == d->hint)
        return false;
    d->hint = hint;
    return true;
}

bool HintableBase::StoreShowHint(bool show)
{
    if (show == d->showHint)
        return false;
    d->showHint = show;
    return true;
}

} // namespace pelquin
