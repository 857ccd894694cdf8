#pragma once

#include "controls/CountingButton.h"

#include "pelquin/controls/TButton.h"
#include "pelquin/controls/TLabel.h"
#include "pelquin/form/TForm.h"

#include <functional>

// A two-component form built from one of the test layouts.
class TestForm : public pelquin::TForm
{
    Q_OBJECT

public:
    using CountingButton = ::CountingButton;

    // withCountingButton: registers CountingButton after the kit, shadowing its TButton.
    explicit TestForm(const QString &layout, bool withCountingButton = false,
                      QWidget *owner = nullptr);

    pelquin::TButton *Button1 = nullptr;
    pelquin::TLabel *Label1 = nullptr;

    int createdCount = 0;
    bool fieldsBoundWhenCreated = false;
    std::function<void()> onButton1Click;

public slots:
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
};
