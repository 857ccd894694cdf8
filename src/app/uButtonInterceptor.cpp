#include "uButtonInterceptor.h"

#include "components/dialogs/MessageBox.h"
#include "core/Clock.h"

#include <cmath>

namespace uButtonInterceptor {

void TButton::Click()
{
    const core::Moment now = core::Now();
    const auto wholeSeconds =
        static_cast<std::int64_t>(std::fabs(now - LastClickTime) * core::SecondsPerDay);
    if (wholeSeconds > static_cast<std::int64_t>(MinClickSeconds))
        components::TButton::Click();
    else
        components::ShowMessageBox(QStringLiteral("Double-clicking not allowed"),
                                   QStringLiteral("Notice!"), QMessageBox::Information, window());
    // Reached only when the action did not fail: a failed attempt leaves the moment as it was.
    LastClickTime = now;
}

void RegisterClasses(components::ClassRegistry &registry)
{
    registry.Register<TButton>(QStringLiteral("TButton"));
}

} // namespace uButtonInterceptor
