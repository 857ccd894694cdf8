#pragma once

#include "pelquin/controls/TButton.h"
#include "pelquin/formbuilder/ClassRegistry.h"

// A push button that counts its clicks in its own caption. Registered under the kit's name
// "TButton", it builds every TButton of a layout loaded after it.
class TCountingButton : public pelquin::TButton
{
    Q_OBJECT

public:
    using pelquin::TButton::TButton;

    int Clicks() const { return m_clicks; }
    void Click() override;

    static void Register(pelquin::ClassRegistry &registry);

private:
    int m_clicks = 0;
};
