#include "TCountingButton.h"

void TCountingButton::Click()
{
    ++m_clicks;
    setText(m_clicks == 1 ? QStringLiteral("Clicked once")
                          : QStringLiteral("Clicked %1 times").arg(m_clicks));
    pelquin::TButton::Click();
}

void TCountingButton::Register(pelquin::ClassRegistry &registry)
{
    registry.Register<TCountingButton>(QStringLiteral("TButton"));
}
