#include "pelquin/hints/TBalloonHint_p.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"

#include <QTest>

// Built together with the layout tests and run by ctest at several device pixel ratios (the test
// main's --screen-ratio): positions and sizes stay in logical pixels while everything is drawn at
// the screen's full resolution.
namespace {

using HighDpi = MainWindowFixture;

// The ratio the run asks for; 1 without one.
double ExpectedRatio()
{
    bool given = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return given ? ratio : 1.0;
}

// Drawn in device pixels, not drawn at 1x and stretched.
void ExpectDrawnAtTheScreensRatio(QWidget &widget, const QString &screenshot)
{
    const QPixmap image = widget.grab();
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ExpectedRatio()) << screenshot.toStdString();
    EXPECT_EQ(image.size(), (QSizeF(widget.size()) * ExpectedRatio()).toSize())
        << screenshot.toStdString();
    MainWindowFixture::SaveScreenshot(widget, screenshot);
}

TEST_F(HighDpi, theWindowKeepsItsLogicalSizeAndDrawsAtTheScreensRatio)
{
    EXPECT_DOUBLE_EQ(form().devicePixelRatioF(), ExpectedRatio());
    EXPECT_EQ(form().size(), QSize(508, 349));
    // The font grows with the controls: captions still fit their buttons.
    for (pelquin::TButton *button : {form().Button1, form().Button2})
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
            << button->text().toStdString();
    ExpectDrawnAtTheScreensRatio(form(), QStringLiteral("high-dpi-window"));
}

TEST_F(HighDpi, theBalloonAndTheTaskDialogDrawAtTheScreensRatio)
{
    // Shown directly: hovering is covered elsewhere, and the offscreen platform's pointer
    // tracking goes astray on a scaled screen.
    form().BalloonHint1->ShowHint(form().Button1->property("Hint").toString(),
                                  form().Button1->mapToGlobal(QPoint(20, 10)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BalloonData(*form().BalloonHint1).opacity == 1.0; }, 3000));
    ExpectDrawnAtTheScreensRatio(*form().BalloonHint1, QStringLiteral("high-dpi-balloon"));

    ModalWatcher watcher([](QWidget *dialog) {
        ExpectDrawnAtTheScreensRatio(*dialog, QStringLiteral("high-dpi-task-dialog"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    EXPECT_EQ(watcher.seen().size(), 1u);
}

} // namespace
