#pragma once

#include "components/controls/TButton.h"
#include "components/layout/ClassRegistry.h"

#include "core/Moment.h"

#include <cstdint>

// A push button that refuses a click coming less than one whole second after the previous click
// attempt on the same button, and says so in a notice box.
namespace uButtonInterceptor {

class TButton : public components::TButton
{
    Q_OBJECT

public:
    using components::TButton::TButton;

    // Moment read at the start of the latest attempt that ran to its end.
    core::Moment LastClickTime = core::ZeroMoment;
    // The most whole seconds since the previous attempt for which a click is still refused.
    std::int32_t MinClickSeconds = 0;

    void Click() override;
};

// Registered after the kit's standard classes, the guarded button builds every TButton of a layout.
void RegisterClasses(components::ClassRegistry &registry);

} // namespace uButtonInterceptor
