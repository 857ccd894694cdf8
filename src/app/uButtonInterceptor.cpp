#include "uButtonInterceptor.h"

#include "pelquin/core/Clock.h"
#include "pelquin/dialogs/MessageBox.h"

#include <QLoggingCategory>

#include <cmath>

namespace uButtonInterceptor {
namespace {

// Each attempt and the guard's answer, for whoever asks why a click was refused
// (QT_LOGGING_RULES="pelquinmagic.guard.debug=true"); quiet otherwise.
Q_LOGGING_CATEGORY(lcGuard, "pelquinmagic.guard", QtInfoMsg)

} // namespace

void TButton::Click()
{
    const pelquin::Moment now = pelquin::Now();
    const double seconds = std::fabs(now - LastClickTime) * pelquin::SecondsPerDay;
    const auto wholeSeconds = static_cast<std::int64_t>(seconds);
    const bool passes = wholeSeconds > static_cast<std::int64_t>(MinClickSeconds);
    qCDebug(lcGuard).noquote() << objectName() << "clicked at moment"
                               << QString::number(now, 'f', 8) + QLatin1Char(',')
                               << QString::number(seconds, 'f', 3)
                               << "s after its last attempt:" << (passes ? "passes" : "refused");
    if (passes)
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
