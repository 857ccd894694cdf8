/*
 * Moves the main window's slider by key, wheel, click and drag, and checks after each that the
 * progress bar stands at ten times the slider's value. ThumbRect() asks the style where the thumb
 * is, so the mouse and tick tests work from its real place instead of fixed pixels. The key test
 * is run from a table, one row for each key and starting value, with separate expectations for
 * Windows and for other systems. The last test needs no slider: it checks that creating the form
 * reseeds the random generator.
 */
#include "support/MainWindowFixture.h"
#include "support/RowName.h"

#include "pelquin/core/Random.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

using SliderAndProgress = MainWindowFixture;

// Fills the style option by hand from the slider's getters. The style works the handle's place out
// from the range, the position and the tick setting, so a field left out here could give a
// rectangle that is not where the thumb is drawn.
QRect ThumbRect(pelquin::TTrackBar *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

// What a key does to the slider from where it stands, as the system's own slider takes it: on
// Windows, as its trackbar, Down and Page Down move towards the maximum; elsewhere, as Qt's
// sliders, Up and Page Up do.
struct SliderKey
{
    const char *what;
    Qt::Key key;
    int from;
    int desktop; // the slider's position after the key, Qt's way
    int windows; // the same, the Windows trackbar's way
    // googletest finds this by argument-dependent lookup and prints the row's name in messages
    // instead of its bytes.
    friend void PrintTo(const SliderKey &row, std::ostream *out) { *out << row.what; }
};

class SliderKeys : public MainWindowFixture, public testing::WithParamInterface<SliderKey>
{
};

TEST_P(SliderKeys, moveTheSliderAsTheSystemsOwnDoesAndTheProgressBarFollows)
{
    const SliderKey &row = GetParam();
#ifdef Q_OS_WIN
    const int expected = row.windows;
#else
    const int expected = row.desktop;
#endif
    pelquin::TTrackBar *slider = form().TrackBar1;
    // The start is set directly, so no row depends on where another left the slider.
    slider->setValue(row.from);
    slider->setFocus();

    QTest::keyClick(slider, row.key);

    EXPECT_EQ(slider->value(), expected);
    EXPECT_EQ(form().ProgressBar1->value(), expected * 10);
}

// The page rows move by 2 and stop at the ends. Page Down from 9 gives 9 - 2 = 7 Qt's way, but the
// Windows way 9 + 2 = 11 is held at the maximum, 10.
INSTANTIATE_TEST_SUITE_P(
    Keys, SliderKeys,
    testing::Values(SliderKey{"right", Qt::Key_Right, 5, 6, 6},
                    SliderKey{"left", Qt::Key_Left, 5, 4, 4}, SliderKey{"up", Qt::Key_Up, 5, 6, 4},
                    SliderKey{"down", Qt::Key_Down, 5, 4, 6},
                    SliderKey{"page up", Qt::Key_PageUp, 5, 7, 3},
                    SliderKey{"page down", Qt::Key_PageDown, 5, 3, 7},
                    SliderKey{"home", Qt::Key_Home, 5, 0, 0},
                    SliderKey{"end", Qt::Key_End, 5, 10, 10},
                    SliderKey{"right at the maximum", Qt::Key_Right, 10, 10, 10},
                    SliderKey{"page down near the maximum", Qt::Key_PageDown, 9, 7, 10},
                    SliderKey{"up at the minimum", Qt::Key_Up, 0, 1, 0}),
    support::RowNamed());

TEST_F(SliderAndProgress, wheelAndChannelClicksMoveTheProgressBarToo)
{
    pelquin::TTrackBar *slider = form().TrackBar1;
    const QPoint centre = slider->rect().center();
    // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
    QWheelEvent up(centre, slider->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &up);
    // Only the direction is checked, as the distance a notch covers depends on the desktop's
    // scroll setting. The slider starts at 2.
    EXPECT_GT(slider->value(), 2);
    EXPECT_EQ(form().ProgressBar1->value(), slider->value() * 10);

    // From 4 the thumb is clear of both ends. A click near the right end moves one page, 4 to 6,
    // and one near the left end goes back to 4. Only the thumb's height is reused for the second
    // click, so its sideways move does not matter.
    slider->setValue(4);
    const QRect thumb = ThumbRect(slider);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, thumb.center().y()));
    EXPECT_EQ(slider->value(), 6);
    EXPECT_EQ(form().ProgressBar1->value(), 60);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(3, thumb.center().y()));
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(form().ProgressBar1->value(), 40);
}

TEST_F(SliderAndProgress, theEndOfADragReportsTheUnchangedPositionAgain)
{
    pelquin::TTrackBar *slider = form().TrackBar1;
    QSignalSpy reports(slider, &pelquin::TTrackBar::OnChange);
    const QPoint thumb = ThumbRect(slider).center();
    // Press and release hit the same point, so the value stays 2 and the single report comes from
    // the drag's end, not from a change.
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb);
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(form().ProgressBar1->value(), 20);
}

// Eleven marks, one for each position from 0 to 10, beneath the thumb and none above it; the
// thumb as long as the classic slider's.
TEST_F(SliderAndProgress, showsATickForEachPositionBelowTheThumb)
{
    pelquin::TTrackBar *slider = form().TrackBar1;
    const QImage shown = slider->grab().toImage();
    const QRect thumb = ThumbRect(slider);
    const qreal ratio = shown.devicePixelRatio();
    // Takes a band in logical pixels, bottom excluded, and scales it to the image's device pixels.
    // A column is marked if any pixel in it differs from the band's top left one, and a run is
    // counted at its first column: unmarked, marked, marked, unmarked makes one.
    const auto runs = [&](int top, int bottom) {
        // Runs of marked columns: each tick is one run, however wide the style draws it.
        const QRgb background = shown.pixel(0, static_cast<int>(top * ratio));
        int count = 0;
        bool inRun = false;
        for (int x = 0; x < shown.width(); ++x) {
            bool mark = false;
            for (int y = static_cast<int>(top * ratio); y < static_cast<int>(bottom * ratio); ++y)
                mark = mark || shown.pixel(x, y) != background;
            count += mark && !inRun;
            inRun = mark;
        }
        return count;
    };
    // QRect::bottom() is the last row still inside the thumb, so the band beneath starts one
    // further down.
    EXPECT_EQ(runs(thumb.bottom() + 1, slider->height()), 11) << "ticks below";
    EXPECT_EQ(runs(0, thumb.top()), 0) << "ticks above";
    EXPECT_EQ(thumb.width(), pelquin::TTrackBar::ThumbLength);
}

TEST(FormCreation, seedsTheGeneratorFromTheClock)
{
    pelquin::RandSeed(1);
    const int firstOfSeedOne = pelquin::Random(1'000'000);
    // Puts the generator back to the same start: unless the form reseeds it, the next number
    // equals firstOfSeedOne.
    pelquin::RandSeed(1);
    TfrmPelquinMagicMain form;
    EXPECT_NE(pelquin::Random(1'000'000), firstOfSeedOne);
}

} // namespace
