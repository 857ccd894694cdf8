#include "pelquin/hints/TBalloonHint_p.h"
#include "support/MainWindowFixture.h"
#include "support/StaysAbsent.h"

#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>

namespace {

using namespace std::chrono_literals;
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
    EXPECT_EQ(form().BalloonHint1->Style(), pelquin::TBalloonHint::bhsBalloon);
    EXPECT_FALSE(form().BalloonHint1->isVisible());
}

TEST_F(BalloonHints, appearsAtThePointerAfterTheDelayAndGoesWhenThePointerLeaves)
{
    pelquin::TBalloonHint *balloon = form().BalloonHint1;
    QTest::mouseMove(form().Button1, QPoint(20, 10));
    EXPECT_FALSE(balloon->isVisible()) << "shown before its delay";

    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }, Generous));
    EXPECT_EQ(BalloonData(*balloon).title, HintOf(form().Button1));
    EXPECT_TRUE(BalloonData(*balloon).asBalloon);
    EXPECT_EQ(balloon->geometry().topLeft() + BalloonData(*balloon).placement.stemTip,
              QCursor::pos());
    EXPECT_FALSE(balloon->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), form().Button1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BalloonData(*balloon).opacity == 1.0; }, Generous));

    // Straight onto another hinted control: replaced at once, no new delay.
    QTest::mouseMove(form().CheckBox1, QPoint(10, 8));
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(BalloonData(*balloon).title, HintOf(form().CheckBox1));

    QTest::mouseMove(&form(), QPoint(250, 60)); // empty space
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->isVisible(); }, Generous));
}

// The balloon is gone, without a fade, before a modal window shows over its window. A compositor
// may dismiss the pop-ups of a window that loses the focus to the modal one, and a balloon still
// painting into a dismissed pop-up breaks the program's connection.
TEST_F(BalloonHints, goesAtOnceWhenAModalWindowBlocksItsWindow)
{
    pelquin::TBalloonHint *balloon = form().BalloonHint1;
    QTest::mouseMove(form().Button1, QPoint(20, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }, Generous));
    QDialog modal(&form());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    EXPECT_FALSE(balloon->isVisible()) << "still up, or fading out, with the modal window shown";
    modal.hide();
}

// Some platforms (Wayland) tell of a pointer that jumped onto a control, or of a window opened
// under it, only through the Enter event: the cursor's position still says where it was before.
TEST_F(BalloonHints, aPointerThatArrivesWithoutMovingGetsItsBalloonWhereItCameIn)
{
    pelquin::TBalloonHint *balloon = form().BalloonHint1;
    QCursor::setPos(form().mapToGlobal(QPoint(250, 60)));
    const QPoint local(30, 12);
    const QPoint arrival = form().Button2->mapToGlobal(local);
    QEnterEvent enter(local, form().Button2->mapTo(&form(), local), arrival);
    QApplication::sendEvent(form().Button2, &enter);

    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }, Generous));
    EXPECT_EQ(BalloonData(*balloon).title, HintOf(form().Button2));
    EXPECT_EQ(balloon->geometry().topLeft() + BalloonData(*balloon).placement.stemTip, arrival);
}

// The times the balloon holds are the ones in force, also when they change after start-up. The
// margins either side are wide: a timer never fires early, and a busy machine only makes it late.
TEST_F(BalloonHints, theStoredDelayAndHideAfterAreTheOnesInForce)
{
    pelquin::TBalloonHint *balloon = form().BalloonHint1;
    balloon->setDelay(1200);
    balloon->setHideAfter(1000);
    QTest::mouseMove(form().Button1, QPoint(20, 10));
    EXPECT_TRUE(support::StaysAbsentFor([&] { return balloon->isVisible(); }, 900ms))
        << "shown before the new delay";
    ASSERT_TRUE(QTest::qWaitFor([&] { return BalloonData(*balloon).opacity == 1.0; }, Generous));
    EXPECT_TRUE(support::StaysAbsentFor([&] { return !balloon->isVisible(); }, 700ms))
        << "gone before the new hide-after time";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->isVisible(); }, 1500))
        << "still up long after the new hide-after time";
}

TEST_F(BalloonHints, theStandardStyleShowsThePlainBoxAlsoWithVisualStyles)
{
    pelquin::TBalloonHint *balloon = form().BalloonHint1;
    balloon->setStyle(pelquin::TBalloonHint::bhsStandard);
    QTest::mouseMove(&form(), QPoint(250, 60)); // from empty space, whatever the last test left
    QTest::mouseMove(form().Button1, QPoint(20, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }, Generous));
    EXPECT_FALSE(BalloonData(*balloon).asBalloon);
    EXPECT_EQ(BalloonData(*balloon).opacity, 1.0) << "the plain box faded in";
    QTest::mouseMove(&form(), QPoint(250, 60)); // empty space
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->isVisible(); }, Generous));
}

TEST_F(BalloonHints, theEditTheGridTheLinkAndTheLabelShowNoHint)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             form().LabeledEdit1, form().StringGrid1, form().LinkLabel1, form().Label1}) {
        QTest::mouseMove(control, QPoint(5, 5));
        // Twice the delay: long enough for a balloon to have come.
        EXPECT_TRUE(
            support::StaysAbsentFor([&] { return form().BalloonHint1->isVisible(); }, 400ms))
            << control->objectName().toStdString();
    }
}

TEST_F(BalloonHints, anOpenBalloonRendersToAScreenshot)
{
    pelquin::TBalloonHint *balloon = form().BalloonHint1;
    QTest::mouseMove(form().TrackBar1, QPoint(40, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return BalloonData(*balloon).opacity == 1.0; }, Generous));

    // The window with the balloon drawn over it where it stands on the screen.
    const QPixmap window = form().grab();
    QPixmap scene = window;
    QPainter painter(&scene);
    painter.drawPixmap(form().mapFromGlobal(balloon->pos()), balloon->grab());
    painter.end();
    const QString path = QStringLiteral(PELQUIN_SCREENSHOT_DIR "/balloon-open.png");
    ASSERT_TRUE(scene.save(path));
    // The balloon's body came out light, with its dark title on it, where it stands.
    const QImage saved(path);
    const QRect body =
        QRect(form().mapFromGlobal(balloon->pos()), balloon->size()).intersected(form().rect());
    ASSERT_FALSE(body.isEmpty());
    int light = 0, dark = 0;
    for (int y = body.top(); y <= body.bottom(); ++y) {
        for (int x = body.left(); x <= body.right(); ++x) {
            const int gray = qGray(saved.pixel(x, y));
            light += gray > 225;
            dark += gray < 110;
        }
    }
    EXPECT_GT(light, body.width() * body.height() / 2);
    EXPECT_GT(dark, 20);
    EXPECT_NE(saved, window.toImage().convertToFormat(saved.format()));
}

} // namespace
