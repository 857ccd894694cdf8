#include "uButtonInterceptor.h"

#include "pelquin/core/Clock.h"
#include "pelquin/dialogs/MessageBox.h"

#include <cmath>

namespace uButtonInterceptor {

void TButton::Click()
{
    const pelquin::Moment now = pelquin::Now();
    const auto wholeSeconds =
        static_cast<std::int64_t>(std::fabs(now - LastClickTime) * pelquin::SecondsPerDay);
    if (wholeSeconds > static_cast<std::int64_t>(MinClickSeconds))
        pelquin::TButton::Click();
    else
        pelquin::ShowMessageBox(QStringLiteral("Double-clicking not allowed"),
                                QStringLiteral("Notice!"), QMessageBox::Information, window());
    // Reached only when the action did not fail: a failed attempt leaves the moment as it was.
    LastClickTime = now;
}

void RegisterClasses(pelquin::ClassRegistry &registry)
{
    registry.Register<TButton>(QStringLiteral("TButton"));
}

} // namespace uButtonInterceptor
