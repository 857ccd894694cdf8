#include "pelquin/form/TForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

// A form inside another widget (Qt Designer's canvas, a program's own panel) is placed by that
// widget: only a window centres itself on the screen.
TEST(FormShowing, aFormInsideAnotherWidgetStaysWhereItIsPut)
{
    QWidget host;
    host.resize(600, 400);
    auto *form = new pelquin::TForm(&host);
    form->setGeometry(10, 20, 300, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 200));
}

// A display server may activate a window that a modal window blocks (KWin 5 does on a click on
// it, having no word for modal windows from Qt): the keyboard goes back to the modal window, where
// Escape and Enter still work.
TEST(FormShowing, anActivatedBlockedFormHandsTheKeyboardToTheModalWindow)
{
    pelquin::TForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QDialog dialog(&form);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
        << "the active window is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                         : "none");
}

} // namespace
