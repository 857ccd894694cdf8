#pragma once

#include "pelquin/controls/TButton.h"

// A push button that counts how often its Click() is reached.
class CountingButton : public pelquin::TButton
{
public:
    using pelquin::TButton::TButton;
    void Click() override
    {
        ++clicks;
        pelquin::TButton::Click();
    }
    int clicks = 0;
};
