#pragma once

#include "app/ufrmPelquinMagicMain.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

// A fresh main window, shown and active.
std::unique_ptr<TfrmPelquinMagicMain> OpenMainWindow();

// A fresh main window, shown and active, for each test.
class MainWindowFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TfrmPelquinMagicMain &form() { return *m_form; }

public:
    // Saves the window (or any widget) as PNG under the build's screenshots folder.
    static QString SaveScreenshot(QWidget &widget, const QString &name);

private:
    std::unique_ptr<TfrmPelquinMagicMain> m_form;
};
