#include "support/CapturedWarnings.h"

#include "pelquin/form/TForm.h"

#include "pelquin/core/ModalResult.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// A form inside another widget (Qt Designer's canvas, a program's own panel) is placed by that
// widget: only a window centres itself. It cannot run modally, and says so.
TEST(FormShowing, aFormInsideAnotherWidgetStaysWhereItIsPut)
{
    QWidget host;
    host.resize(600, 400);
    auto *form = new pelquin::TForm(&host, Qt::Widget);
    form->setGeometry(10, 20, 300, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 200));

    const CapturedWarnings warnings;
    EXPECT_EQ(form->ShowModal(), pelquin::mrNone);
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().front().contains("sits inside another widget"));
}

// A form made with an owner is a window of its own, as QDialog(parent) is: centred on the owner,
// above it, and deleted with it.
TEST(FormShowing, aFormWithAnOwnerIsAWindowCentredOnIt)
{
    auto *owner = new QWidget;
    owner->setGeometry(40, 60, 700, 500);
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner));
    QPointer<pelquin::TForm> form = new pelquin::TForm(owner);
    form->resize(200, 100);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->windowHandle()->transientParent(), owner->windowHandle());
    EXPECT_EQ(form->frameGeometry().center(), owner->frameGeometry().center());
    delete owner;
    EXPECT_TRUE(form.isNull());
}

// Centred on an owner at the screen's edge, the form is kept within the screen.
TEST(FormShowing, aFormCentredOnAnOwnerStaysOnTheScreen)
{
    QWidget owner;
    const QRect usable = owner.screen()->availableGeometry();
    owner.setGeometry(usable.right() - 150, usable.bottom() - 100, 150, 100);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    pelquin::TForm form(&owner);
    form.resize(400, 300);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(usable.contains(form.frameGeometry()))
        << "at " << form.frameGeometry().x() << "," << form.frameGeometry().y();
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
