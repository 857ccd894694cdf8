/*
 * Sends mouse and key events to a focused button and checks how often its Click() and Qt's
 * clicked() are reached, and when its modal result arrives. The ButtonActivation fixture puts a
 * CountingButton in a ResultWindow and gives it the focus before each test. The Activation rows
 * each hold an action and the number of clicks it must cause, and the last test reads the result
 * stored in the window.
 */
#include "CountingButton.h"

#include "pelquin/controls/ModalResultTarget.h"

#include "support/RowName.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

// A window that takes the modal result of the button that closes it, as a form does.
class ResultWindow : public QWidget, public pelquin::ModalResultTarget
{
public:
    void setModalResult(int result) override { modalResult = result; }
    int modalResult = 0;
};

class ButtonActivation : public testing::Test
{
protected:
    // The window has to be active before the focus is checked, since hasFocus() is false in an
    // inactive one. A failed ASSERT here keeps the test's body from running.
    void SetUp() override
    {
        window.resize(200, 100);
        button->setGeometry(10, 10, 75, 25);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
    }

    // Declared before the button, whose initialiser takes its address. As the parent, the window
    // also deletes the button.
    ResultWindow window;
    CountingButton *button = new CountingButton(&window);
};

struct Activation
{
    const char *what;
    std::function<void(QWidget *)> act;
    int clicks;
    friend void PrintTo(const Activation &row, std::ostream *out) { *out << row.what; }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// beside the fixture's own.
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

// A double-click has to count as two clicks. Enter counts with no modifier or with the one that
// marks the keypad, and not with Shift, Ctrl or Alt.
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

TEST_F(ButtonActivation, isNeitherDefaultNorAutoDefaultUnlessMadeSo)
{
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

// The window has its result before the button's OnClick handlers run.
TEST_F(ButtonActivation, clickCopiesTheModalResultToItsWindow)
{
    button->setModalResult(1);
    // Starts at -1, a value the window doesn't take here, so a handler that never ran can be told
    // from one that ran too early and saw 0.
    int modalResultSeenByHandler = -1;
    QObject::connect(button, &pelquin::TButton::OnClick,
                     [&] { modalResultSeenByHandler = window.modalResult; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window.modalResult, 1);
    EXPECT_EQ(modalResultSeenByHandler, 1);
}

} // namespace
