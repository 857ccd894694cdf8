/*
 * Checks which mouse and key actions reach a button's Click(), and that a click passes the
 * button's modal result to its form. The fixture shows a form whose button counts its clicks and
 * gives it the focus; the table then applies one action per row and compares the counts.
 */
#include "TestForm.h"

#include "support/RowName.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

class ButtonActivation : public testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The cast holds only because the form below is made with true, which registers
        // CountingButton under the name the layout uses for its button.
        button = static_cast<TestForm::CountingButton *>(form.Button1);
        button->setFocus();
        // Keys are sent to the button, so it must have the focus in an active window. A failed
        // ASSERT here keeps the test body from running.
        ASSERT_TRUE(button->hasFocus());
    }

    TestForm form{QStringLiteral("complete.ui"), true};
    TestForm::CountingButton *button = nullptr;
};

struct Activation
{
    const char *what;
    std::function<void(QWidget *)> act;
    int clicks;
    friend void PrintTo(const Activation &row, std::ostream *out) { *out << row.what; }
};

// Adds the parameter to the existing fixture, so the table's tests and the plain ones share one
// SetUp().
class ButtonActivationRow : public ButtonActivation, public testing::WithParamInterface<Activation>
{
};

// Qt's clicked() comes with every activation too, as a caller of QPushButton expects.
TEST_P(ButtonActivationRow, reachesClickAsOftenAsAPersonClicked)
{
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    GetParam().act(button);
    EXPECT_EQ(button->clicks, GetParam().clicks);
    EXPECT_EQ(clicked.size(), GetParam().clicks);
}

// The zero rows matter as much as the others: a modifier held with Enter, or the right mouse
// button, must not count as a click. A double-click counts as two.
INSTANTIATE_TEST_SUITE_P(
    Ways, ButtonActivationRow,
    testing::Values(
        Activation{"a mouse click", [](QWidget *b) { QTest::mouseClick(b, Qt::LeftButton); }, 1},
        Activation{"Space", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Space); }, 1},
        Activation{"Enter", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return); }, 1},
        Activation{"keypad Enter",
                   [](QWidget *b) { QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier); }, 1},
        Activation{"a double-click", [](QWidget *b) { DoubleClick(b); }, 2},
        Activation{"Shift Enter clicks nothing",
                   [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return, Qt::ShiftModifier); }, 0},
        Activation{"Ctrl Enter clicks nothing",
                   [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier); }, 0},
        Activation{"Alt Enter clicks nothing",
                   [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return, Qt::AltModifier); }, 0},
        Activation{"Escape clicks nothing", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Escape); },
                   0},
        Activation{"Alt P clicks nothing",
                   [](QWidget *b) { QTest::keyClick(b, Qt::Key_P, Qt::AltModifier); }, 0},
        Activation{"the right mouse button clicks nothing",
                   [](QWidget *b) { QTest::mouseClick(b, Qt::RightButton); }, 0}),
    support::RowNamed());

TEST_F(ButtonActivation, escapeOnTheFormClicksNothingAndNoButtonIsDefault)
{
    // Moves the focus off the button, so that a click could only come from the form passing the
    // key on to a default button.
    form.Label1->setFocus();
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

TEST_F(ButtonActivation, clickCopiesTheModalResultToTheForm)
{
    // Starts at -1, a value that stays if the handler never runs. Reading 1 inside the handler
    // shows that the result is copied before the handler is called, not after it.
    int modalResultSeenByHandler = -1;
    form.onButton1Click = [&] { modalResultSeenByHandler = form.ModalResult(); };
    ASSERT_EQ(form.ModalResult(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.ModalResult(), 1);
    EXPECT_EQ(modalResultSeenByHandler, 1);
}

} // namespace
