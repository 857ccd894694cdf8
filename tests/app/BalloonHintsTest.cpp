#include "support/MainWindowFixture.h"

#include <QCursor>
#include <QPainter>
#include <QTest>

namespace {

using BalloonHints = MainWindowFixture;

constexpr int Generous = 3000; // ms; the balloon is due 200 ms after the pointer arrives

QString HintOf(QWidget *control)
{
    return control->property("Hint").toString();
}

TEST_F(BalloonHints, settingsFromTheLayout)
{
    EXPECT_EQ(form().BalloonHint1->Delay(), 200);
    EXPECT_EQ(form().BalloonHint1->HideAfter(), 3000);
    EXPECT_EQ(form().BalloonHint1->Style(), QStringLiteral("bhsBalloon"));
    EXPECT_FALSE(form().BalloonHint1->isVisible());
}

TEST_F(BalloonHints, appearsAtThePointerAfterTheDelayAndGoesWhenThePointerLeaves)
{
    components::TBalloonHint *balloon = form().BalloonHint1;
    QTest::mouseMove(form().Button1, QPoint(20, 10));
    EXPECT_FALSE(balloon->isVisible()) << "shown before its delay";

    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }, Generous));
    EXPECT_EQ(balloon->Title(), HintOf(form().Button1));
    EXPECT_TRUE(balloon->DrawnAsBalloon());
    EXPECT_EQ(balloon->geometry().topLeft() + balloon->Placement().stemTip, QCursor::pos());
    EXPECT_FALSE(balloon->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), form().Button1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->Opacity() == 1.0; }, Generous));

    // Straight onto another hinted control: replaced at once, no new delay.
    QTest::mouseMove(form().CheckBox1, QPoint(10, 8));
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->Title(), HintOf(form().CheckBox1));

    QTest::mouseMove(&form(), QPoint(250, 60)); // empty space
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->isVisible(); }, Generous));
}

TEST_F(BalloonHints, theEditTheGridTheLinkAndTheLabelShowNoHint)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             form().LabeledEdit1, form().StringGrid1, form().LinkLabel1, form().Label1}) {
        QTest::mouseMove(control, QPoint(5, 5));
        QTest::qWait(400); // twice the delay: long enough for a balloon to have come
        EXPECT_FALSE(form().BalloonHint1->isVisible()) << control->objectName().toStdString();
    }
}

TEST_F(BalloonHints, anOpenBalloonRendersToAScreenshot)
{
    components::TBalloonHint *balloon = form().BalloonHint1;
    QTest::mouseMove(form().TrackBar1, QPoint(40, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->Opacity() == 1.0; }, Generous));

    // The window with the balloon drawn over it where it stands on the screen.
    QPixmap scene = form().grab();
    QPainter painter(&scene);
    painter.drawPixmap(form().mapFromGlobal(balloon->pos()), balloon->grab());
    painter.end();
    const QString path = QStringLiteral(PELQUIN_SCREENSHOT_DIR "/balloon-open.png");
    EXPECT_TRUE(scene.save(path));
}

} // namespace
