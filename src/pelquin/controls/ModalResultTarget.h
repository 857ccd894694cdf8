#pragma once

#include "pelquin/KitExport.h"

namespace pelquin {

/// A window that takes the modal result of the button that closes it. Buttons look for it on their
/// window, so they need not know what kind of window holds them.
class PELQUIN_KIT_EXPORT ModalResultTarget
{
public:
    /// Takes \p result (mrOk, mrCancel, or a program's own) as what the window closes with.
    virtual void setModalResult(int result) = 0;

protected:
    ~ModalResultTarget() = default;
};

} // namespace pelquin
