#include "TCountingButton.h"

void TCountingButton::Click()
{
    ++m_clicks;
    setText(m_clicks == 1 ? QStringLiteral("Clicked once")
                          : QStringLiteral("Clicked %1 times").arg(m_clicks));
    components::TButton::Click();
}

void TCountingButton::Register(components::ClassRegistry &registry)
{
    registry.Register<TCountingButton>(QStringLiteral("TButton"));
}
