#pragma once

#include "components/controls/TButton.h"
#include "components/layout/ClassRegistry.h"

// A push button that counts its clicks in its own caption. Registered under the kit's name
// "TButton", it builds every TButton of a layout loaded after it.
class TCountingButton : public components::TButton
{
    Q_OBJECT

public:
    using components::TButton::TButton;

    int Clicks() const { return m_clicks; }
    void Click() override;

    static void Register(components::ClassRegistry &registry);

private:
    int m_clicks = 0;
};
