#pragma once

#include "pelquin/controls/TButton.h"
#include "pelquin/formbuilder/ClassRegistry.h"

#include "pelquin/core/Moment.h"

#include <cstdint>

// A push button that refuses a click coming less than one whole second after the previous click
// attempt on the same button, and says so in a notice box.
namespace uButtonInterceptor {

class TButton : public pelquin::TButton
{
    Q_OBJECT

public:
    using pelquin::TButton::TButton;

    // Moment read at the start of the latest attempt that ran to its end.
    pelquin::Moment LastClickTime = pelquin::ZeroMoment;
    // The most whole seconds since the previous attempt for which a click is still refused.
    std::int32_t MinClickSeconds = 0;

    void Click() override;
};

// Registered after the kit's standard classes, the guarded button builds every TButton of a layout.
void RegisterClasses(pelquin::ClassRegistry &registry);

} // namespace uButtonInterceptor
