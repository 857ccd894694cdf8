#include "components/look/ReadableColour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using components::ContrastRatio;
using components::ReadableContrast;
using components::ReadableOn;

TEST(ReadableColour, contrastRatioAsTheGuidelinesMeasureIt)
{
    const struct
    {
        const char *first, *second;
        double ratio;
    } cases[] = {
        {"#000000", "#ffffff", 21.0}, {"#ffffff", "#000000", 21.0}, {"#777777", "#ffffff", 4.48},
        {"#767676", "#ffffff", 4.54}, {"#ff0000", "#ffffff", 4.00}, {"#3584e4", "#373737", 3.16},
        {"#123456", "#123456", 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " on " + c.second);
        EXPECT_NEAR(ContrastRatio(QColor(c.first), QColor(c.second)), c.ratio, 0.005);
    }
}

TEST(ReadableColour, keepsAReadableColourAndMixesTheOthersJustEnough)
{
    const struct
    {
        const char *preferred, *background;
        bool kept;
        bool lighter; // when mixed: towards white, else towards black
    } cases[] = {
        {"#003399", "#ffffff", true, false}, // dark blue on white
        {"#0000ff", "#efefef", true, false},
        {"#003399", "#2d2d2d", false, true},  // the same blue on a dark panel
        {"#3584e4", "#373737", false, true},  // a dark palette's own link colour
        {"#ffff00", "#ffffff", false, false}, // yellow on white
        {"#ffffff", "#ffffff", false, false}, // the background itself
        {"#000000", "#000000", false, true},
        {"#808080", "#777777", false, false}, // mid-grey: black stands out a little more
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.preferred) + " on " + c.background);
        const QColor preferred(c.preferred), background(c.background);
        const QColor chosen = ReadableOn(preferred, background);
        EXPECT_GE(ContrastRatio(chosen, background), ReadableContrast);
        if (c.kept) {
            EXPECT_EQ(chosen, preferred);
            continue;
        }
        // Mixed in one direction only, and no further than needed: a step back does not read.
        const int direction = c.lighter ? 1 : -1;
        for (int channel : {chosen.red() - preferred.red(), chosen.green() - preferred.green(),
                            chosen.blue() - preferred.blue()})
            EXPECT_GE(channel * direction, 0);
        const QColor stepBack(std::clamp(chosen.red() - 2 * direction, 0, 255),
                              std::clamp(chosen.green() - 2 * direction, 0, 255),
                              std::clamp(chosen.blue() - 2 * direction, 0, 255));
        if (stepBack != chosen) {
            EXPECT_LT(ContrastRatio(stepBack, background), ReadableContrast);
        }
    }
}

// Starts from red 0, green 51, blue 153, and that order must survive the mixing. Plain white would
// read on this background too but fail here, its channels being equal.
TEST(ReadableColour, aMixedBlueStaysBlue)
{
    const QColor chosen = ReadableOn(QColor("#003399"), QColor("#2d2d2d"));
    EXPECT_GT(chosen.blue(), chosen.green());
    EXPECT_GT(chosen.green(), chosen.red());
}

} // namespace
