/*
 * Checks how contrast between two colours is measured and how a colour is picked that reads on a
 * background. The first table holds ContrastRatio to known ratios; the second judges ReadableOn by
 * means of ContrastRatio and ReadableContrast, so its results mean something only while the first
 * table passes. A last test looks at the hue that mixing leaves.
 */
#include "pelquin/look/ReadableColour_p.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using pelquin::ContrastRatio;
using pelquin::ReadableContrast;
using pelquin::ReadableOn;

struct Contrast
{
    const char *what;
    const char *first, *second;
    double ratio;
    // GoogleTest finds this through the argument's type and prints the description instead of the
    // row's raw bytes.
    friend void PrintTo(const Contrast &row, std::ostream *out) { *out << row.what; }
};

class ContrastRatioRow : public testing::TestWithParam<Contrast>
{
};

TEST_P(ContrastRatioRow, isAsTheGuidelinesMeasureIt)
{
    // The expected ratios are rounded to two decimals, so half of the last place is allowed either
    // way.
    EXPECT_NEAR(ContrastRatio(QColor(GetParam().first), QColor(GetParam().second)),
                GetParam().ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastRatioRow,
    testing::Values(Contrast{"black on white", "#000000", "#ffffff", 21.0},
                    Contrast{"white on black", "#ffffff", "#000000", 21.0},
                    Contrast{"grey 77 on white falls short", "#777777", "#ffffff", 4.48},
                    Contrast{"grey 76 on white reads", "#767676", "#ffffff", 4.54},
                    Contrast{"red on white", "#ff0000", "#ffffff", 4.00},
                    Contrast{"a dark palette's link colour", "#3584e4", "#373737", 3.16},
                    Contrast{"a colour on itself", "#123456", "#123456", 1.0}),
    support::RowNamed());

struct Readable
{
    const char *what;
    const char *preferred, *background;
    // When true, the test returns before it reads lighter, whose value then has no effect.
    bool kept;
    bool lighter; // when mixed: towards white, else towards black
    friend void PrintTo(const Readable &row, std::ostream *out) { *out << row.what; }
};

class ReadableOnRow : public testing::TestWithParam<Readable>
{
};

TEST_P(ReadableOnRow, keepsAReadableColourAndMixesTheOthersJustEnough)
{
    const Readable &c = GetParam();
    const QColor preferred(c.preferred), background(c.background);
    const QColor chosen = ReadableOn(preferred, background);
    EXPECT_GE(ContrastRatio(chosen, background), ReadableContrast);
    if (c.kept) {
        EXPECT_EQ(chosen, preferred);
        return;
    }
    // Mixed in one direction only, and no further than needed: a step back does not read.
    const int direction = c.lighter ? 1 : -1;
    // Multiplying by the direction lets one check serve both ways: darkening 255 to 200 gives -55
    // * -1 = 55. Zero passes, as a channel already at its end cannot move.
    for (int channel : {chosen.red() - preferred.red(), chosen.green() - preferred.green(),
                        chosen.blue() - preferred.blue()})
        EXPECT_GE(channel * direction, 0);
    // Two levels per channel back towards the preferred colour; the clamp keeps each channel in
    // the range QColor accepts.
    const QColor stepBack(std::clamp(chosen.red() - 2 * direction, 0, 255),
                          std::clamp(chosen.green() - 2 * direction, 0, 255),
                          std::clamp(chosen.blue() - 2 * direction, 0, 255));
    // The two are equal where the clamp undoes every step, as for white when darkening; there is
    // then no weaker mix to test.
    if (stepBack != chosen) {
        EXPECT_LT(ContrastRatio(stepBack, background), ReadableContrast);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ReadableOnRow,
    testing::Values(
        Readable{"dark blue on white is kept", "#003399", "#ffffff", true, false},
        Readable{"blue on light grey is kept", "#0000ff", "#efefef", true, false},
        Readable{"dark blue on a dark panel lightens", "#003399", "#2d2d2d", false, true},
        Readable{"a dark palette's own link colour lightens", "#3584e4", "#373737", false, true},
        Readable{"yellow on white darkens", "#ffff00", "#ffffff", false, false},
        Readable{"the background itself darkens", "#ffffff", "#ffffff", false, false},
        Readable{"black on black lightens", "#000000", "#000000", false, true},
        Readable{"mid grey darkens where black stands out a little more", "#808080", "#777777",
                 false, false}),
    support::RowNamed());

TEST(ReadableColour, aMixedBlueStaysBlue)
{
    // The channels start at 0, 51 and 153. A jump to plain white would also read but make them
    // equal, which the strict comparisons reject.
    const QColor chosen = ReadableOn(QColor("#003399"), QColor("#2d2d2d"));
    EXPECT_GT(chosen.blue(), chosen.green());
    EXPECT_GT(chosen.green(), chosen.red());
}

} // namespace
