#include "TestForm.h"

#include "support/UserInput.h"

#include <gtest/gtest.h>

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
        button = static_cast<TestForm::CountingButton *>(form.Button1);
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
    }

    TestForm form{QStringLiteral("complete.ui"), true};
    TestForm::CountingButton *button = nullptr;
};

TEST_F(ButtonActivation, everyWayOfClickingReachesClickExactlyOnce)
{
    const struct
    {
        const char *way;
        std::function<void(QWidget *)> act;
        int clicks;
    } cases[] = {
        {"mouse click", [](QWidget *b) { QTest::mouseClick(b, Qt::LeftButton); }, 1},
        {"Space", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Space); }, 1},
        {"Enter", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return); }, 1},
        {"keypad Enter", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier); },
         1},
        {"double-click", [](QWidget *b) { DoubleClick(b); }, 2},
        {"Shift+Enter", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return, Qt::ShiftModifier); },
         0},
        {"Ctrl+Enter", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier); },
         0},
        {"Alt+Enter", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Return, Qt::AltModifier); }, 0},
        {"Escape", [](QWidget *b) { QTest::keyClick(b, Qt::Key_Escape); }, 0},
        {"Alt+P", [](QWidget *b) { QTest::keyClick(b, Qt::Key_P, Qt::AltModifier); }, 0},
        {"right mouse button", [](QWidget *b) { QTest::mouseClick(b, Qt::RightButton); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        const int before = button->clicks;
        c.act(button);
        EXPECT_EQ(button->clicks - before, c.clicks);
    }
}

TEST_F(ButtonActivation, escapeOnTheFormClicksNothingAndNoButtonIsDefault)
{
    form.Label1->setFocus();
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

TEST_F(ButtonActivation, clickCopiesTheModalResultToTheForm)
{
    int modalResultSeenByHandler = -1;
    form.onButton1Click = [&] { modalResultSeenByHandler = form.ModalResult(); };
    ASSERT_EQ(form.ModalResult(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.ModalResult(), 1);
    EXPECT_EQ(modalResultSeenByHandler, 1);
}

} // namespace
