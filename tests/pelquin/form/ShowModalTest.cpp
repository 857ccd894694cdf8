#include "TestForm.h"

#include "support/CapturedWarnings.h"
#include "support/ModalWatcher.h"
#include "support/RowName.h"

#include "pelquin/runtime/ErrorReport.h"

#include "pelquin/core/Exception.h"
#include "pelquin/core/ModalResult.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <tuple>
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
        // As the window system asks a window to close: a spontaneous QCloseEvent.
        Closing{"the close box", [](QWidget *f) { f->windowHandle()->close(); }, pelquin::mrCancel},
        Closing{"close()", [](QWidget *f) { f->close(); }, pelquin::mrCancel}};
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

// Every way of closing asks the form first, in the kit's way (OnCloseQuery) and in Qt's (an
// ignored closeEvent). A refusal leaves the form up with no result; the next try closes it.
enum class Asking { Handler, CloseEvent };

class RefusingOnce : public TestForm
{
public:
    RefusingOnce(Asking asking, QWidget *owner)
        : TestForm(QStringLiteral("modal.ui"), false, owner), m_asking(asking)
    {
        if (asking == Asking::Handler)
            connect(this, &TForm::OnCloseQuery, this, [this](QObject *sender, bool &canClose) {
                EXPECT_EQ(sender, this);
                EXPECT_TRUE(canClose) << "the flag comes true";
                canClose = Allows();
            });
    }
    int asked = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_asking == Asking::CloseEvent && !Allows())
            event->ignore();
        else
            TestForm::closeEvent(event);
    }

private:
    bool Allows() { return ++asked > 1; }
    Asking m_asking;
};

class CloseQuery : public testing::TestWithParam<std::tuple<Closing, Asking>>
{
};

TEST_P(CloseQuery, isAskedAtEveryWayOfClosingAndARefusalKeepsTheFormUp)
{
    // Named rather than bound: Clang 14 lets no lambda capture a structured binding.
    const Closing &closing = std::get<0>(GetParam());
    const Asking asking = std::get<1>(GetParam());
    TestForm owner(QStringLiteral("complete.ui"));
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    RefusingOnce form(asking, &owner);
    ModalWatcher watcher(closing.close);
    // Once the first try has been refused and the form runs on, the person tries again.
    bool upAfterRefusal = false;
    int resultAfterRefusal = -1;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        if (form.asked != 1)
            return;
        again.stop();
        upAfterRefusal = form.isVisible();
        resultAfterRefusal = form.ModalResult();
        closing.close(&form);
    });
    again.start(1);

    EXPECT_EQ(form.ShowModal(), closing.result);
    EXPECT_EQ(form.asked, 2);
    EXPECT_TRUE(upAfterRefusal);
    EXPECT_EQ(resultAfterRefusal, pelquin::mrNone);
    EXPECT_FALSE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseQuery,
                         testing::Combine(testing::ValuesIn(WaysOfClosing()),
                                          testing::Values(Asking::Handler, Asking::CloseEvent)),
                         [](const testing::TestParamInfo<std::tuple<Closing, Asking>> &info) {
                             return support::RowName(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) == Asking::Handler ? "_byHandler"
                                                                                : "_byCloseEvent");
                         });

// A form shown without ShowModal() is asked too, and a handler's error refuses the close: a close
// that was never agreed to must not lose what the form holds.
TEST(CloseQueryModeless, theCloseBoxAsksAndAnErrorInTheHandlerKeepsTheFormUp)
{
    TestForm form(QStringLiteral("modal.ui"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    int asked = 0;
    QObject::connect(&form, &pelquin::TForm::OnCloseQuery, [&](QObject *, bool &) {
        if (++asked == 1)
            throw pelquin::Exception("cannot save");
    });
    std::vector<std::string> reported;
    const pelquin::ErrorReport previous = pelquin::SetErrorReport(
        [&](const std::exception &error) { reported.emplace_back(error.what()); });

    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    pelquin::SetErrorReport(previous);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(reported, std::vector<std::string>{"cannot save"});
}

// A button without a result leaves the form up: its handler runs and the form goes on.
// Enter and Esc reach a form's buttons only where one is its default or its cancel button.
TEST(ShowModalButtons, enterAndEscOnAFormWithNeitherButtonClickNothing)
{
    TestForm form(QStringLiteral("complete.ui"), true);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto *button = static_cast<TestForm::CountingButton *>(form.Button1);
    form.Label1->setFocus();
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(button->isDefault());
}

TEST(ShowModalButtons, aButtonWithoutAResultDoesNotEndTheForm)
{
    TestForm form(QStringLiteral("modal.ui"));
    form.Button1->setModalResult(pelquin::mrNone);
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
