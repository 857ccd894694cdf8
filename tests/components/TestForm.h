#pragma once

#include "components/controls/TButton.h"
#include "components/controls/TLabel.h"
#include "components/form/TForm.h"

#include <functional>

// A two-component form built from one of the test layouts.
class TestForm : public components::TForm
{
    Q_OBJECT

public:
    // A button class that counts how often its Click() is reached.
    class CountingButton : public components::TButton
    {
    public:
        using components::TButton::TButton;
        void Click() override
        {
            ++clicks;
            components::TButton::Click();
        }
        int clicks = 0;
    };

    // withCountingButton: registers CountingButton after the kit, shadowing its TButton.
    explicit TestForm(const QString &layout, bool withCountingButton = false);

    components::TButton *Button1 = nullptr;
    components::TLabel *Label1 = nullptr;

    int createdCount = 0;
    bool fieldsBoundWhenCreated = false;
    std::function<void()> onButton1Click;

public slots:
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
};
