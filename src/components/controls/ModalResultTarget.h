#pragma once

namespace pelquin {

// A window that takes the modal result of the button that closes it. Buttons look for it on their
// window, so they need not know what kind of window holds them.
class ModalResultTarget
{
public:
    virtual void SetModalResult(int result) = 0;

protected:
    ~ModalResultTarget() = default;
};

} // namespace pelquin
