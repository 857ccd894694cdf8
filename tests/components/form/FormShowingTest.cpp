#include "components/form/TForm.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// A form inside another widget (Qt Designer's canvas, a program's own panel) is placed by that
// widget: only a window centres itself on the screen.
TEST(FormShowing, aFormInsideAnotherWidgetStaysWhereItIsPut)
{
    QWidget host;
    host.resize(600, 400);
    auto *form = new components::TForm(&host);
    form->setGeometry(10, 20, 300, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 200));
}

} // namespace
