#include "TestForm.h"

#include "support/CapturedWarnings.h"
#include "support/ModalWatcher.h"
#include "support/RowName.h"

#include "pelquin/core/ModalResult.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

namespace {

struct Closing
{
    const char *what;
    std::function<void(QWidget *form)> close;
    int result;
    friend void PrintTo(const Closing &row, std::ostream *out) { *out << row.what; }
};

class ShowModal : public testing::TestWithParam<Closing>
{
};

QWidget *Child(QWidget *form, const char *name)
{
    auto *child = form->findChild<QWidget *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}

void KeyIn(QWidget *form, const char *name, Qt::Key key)
{
    QWidget *target = Child(form, name);
    if (auto *edit = target->findChild<QLineEdit *>())
        target = edit;
    target->setFocus();
    QTest::keyClick(target, key);
}

// Every way a person ends a modal form.
const std::vector<Closing> &WaysOfClosing()
{
    static const std::vector<Closing> ways{
        Closing{"a click on OK",
                [](QWidget *f) { QTest::mouseClick(Child(f, "Button1"), Qt::LeftButton); },
                pelquin::mrOk},
        Closing{"a click on Cancel",
                [](QWidget *f) { QTest::mouseClick(Child(f, "Button2"), Qt::LeftButton); },
                pelquin::mrCancel},
        Closing{"Enter in the edit clicks the default button",
                [](QWidget *f) { KeyIn(f, "Edit1", Qt::Key_Return); }, pelquin::mrOk},
        Closing{"Esc in the edit clicks the cancel button",
                [](QWidget *f) { KeyIn(f, "Edit1", Qt::Key_Escape); }, pelquin::mrCancel},
        Closing{"Enter on the focused cancel button clicks that button",
                [](QWidget *f) { KeyIn(f, "Button2", Qt::Key_Return); }, pelquin::mrCancel},
        Closing{"the close box", [](QWidget *f) { f->close(); }, pelquin::mrCancel}};
    return ways;
}

// The form runs modally until a button with a result ends it, or until it is closed otherwise;
// the window it was shown from is blocked meanwhile and active again afterwards.
TEST_P(ShowModal, returnsTheResultOfWhatEndedIt)
{
    TestForm owner(QStringLiteral("complete.ui"));
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    int ownerClicks = 0;
    owner.onButton1Click = [&] { ++ownerClicks; };
    TestForm form(QStringLiteral("modal.ui"), false, &owner);
    ModalWatcher watcher([&](QWidget *shown) {
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {},
                          owner.Button1->geometry().center());
        GetParam().close(shown);
    });

    EXPECT_EQ(form.ShowModal(), GetParam().result);
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen().front().modality, Qt::ApplicationModal);
    EXPECT_EQ(watcher.seen().front().standsAbove, owner.objectName());
    EXPECT_EQ(ownerClicks, 0) << "the window behind answered";
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ModalResult(), GetParam().result);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.isActiveWindow(); }));
}

INSTANTIATE_TEST_SUITE_P(Ways, ShowModal, testing::ValuesIn(WaysOfClosing()), support::RowNamed());

// A button without a result leaves the form up: its handler runs and the form goes on.
TEST(ShowModalButtons, aButtonWithoutAResultDoesNotEndTheForm)
{
    TestForm form(QStringLiteral("modal.ui"));
    form.Button1->SetModalResult(pelquin::mrNone);
    int clicks = 0;
    form.onButton1Click = [&] { ++clicks; };
    bool stayed = false;
    ModalWatcher watcher([&](QWidget *shown) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QApplication::processEvents();
        stayed = shown->isVisible();
        shown->close();
    });
    EXPECT_EQ(form.ShowModal(), pelquin::mrCancel);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stayed);
}

// A second ShowModal() while the first runs would nest a loop the first could not end.
TEST(ShowModalButtons, aFormAlreadyShowingModallyIsNotShownAgain)
{
    TestForm form(QStringLiteral("modal.ui"));
    int again = -1;
    QStringList warned;
    ModalWatcher watcher([&](QWidget *shown) {
        const CapturedWarnings warnings;
        again = form.ShowModal();
        warned = warnings.messages();
        shown->close();
    });
    EXPECT_EQ(form.ShowModal(), pelquin::mrCancel);
    EXPECT_EQ(again, pelquin::mrNone);
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned.front().contains("is showing modally already"));
}

} // namespace
