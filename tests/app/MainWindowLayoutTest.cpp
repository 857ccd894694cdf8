#include "support/MainWindowFixture.h"

#include <QTest>

namespace {

using MainWindowLayout = MainWindowFixture;

TEST_F(MainWindowLayout, rendersToAScreenshot)
{
    SaveScreenshot(form(), QStringLiteral("main-window"));
}

} // namespace
