/*
 * Checks AnchoredRect, which places a control in a client area of a new size. Each row keeps the
 * same design size and control rectangle and varies the anchors, the alignment and the client
 * size, then states the rectangle expected back. No widget is involved, only rectangles and sizes.
 */
#include "pelquin/anchoring/AnchorLayout_p.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

using namespace pelquin::Anchoring;
using pelquin::AnchoredRect;

const QSize Design(508, 349);
// At the design size this leaves 8 to the right (508 - 296 - 204) and 31 below (349 - 39 - 279),
// the distances that right and bottom anchors keep.
const QRect Control(296, 39, 204, 279);

struct Placing
{
    const char *what;
    Anchors anchors;
    Align align;
    QSize client;
    QRect placed;
    // GoogleTest finds this by argument lookup and prints the row's description for the parameter.
    friend void PrintTo(const Placing &row, std::ostream *out) { *out << row.what; }
};

class AnchorLayoutRow : public testing::TestWithParam<Placing>
{
};

TEST_P(AnchorLayoutRow, keepsTheControlsDistanceToTheEdgesItIsAnchoredTo)
{
    const Placing &c = GetParam();
    EXPECT_EQ(AnchoredRect(Control, c.anchors, c.align, Design, c.client), c.placed);
}

// A client of 608 x 449 is 100 larger each way, so a right anchor alone moves x from 296 to 396,
// and left with right widens 204 to 304. At 100 x 60 the width would be 204 - 408 = -204 and the
// height 279 - 289 = -10, and both become 0. Sliding has no such limit: at width 200, x is 296 -
// 308 = -12. Aligned to the bottom, the control keeps its height, so y is 449 - 279 = 170.
INSTANTIATE_TEST_SUITE_P(
    Sizes, AnchorLayoutRow,
    testing::Values(Placing{"the design size changes nothing", akLeft | akTop | akRight | akBottom,
                            alNone, Design, Control},
                    Placing{"left and top: stays put", akLeft | akTop, alNone, {608, 449}, Control},
                    Placing{"no anchors at all: stays put", {}, alNone, {608, 449}, Control},
                    Placing{"right: slides with the right edge",
                            akTop | akRight,
                            alNone,
                            {608, 449},
                            {396, 39, 204, 279}},
                    Placing{"bottom: slides with the bottom edge",
                            akLeft | akBottom,
                            alNone,
                            {608, 449},
                            {296, 139, 204, 279}},
                    Placing{"left and right: stretches",
                            akLeft | akTop | akRight,
                            alNone,
                            {608, 449},
                            {296, 39, 304, 279}},
                    Placing{"all four: stretches both ways",
                            akLeft | akTop | akRight | akBottom,
                            alNone,
                            {608, 449},
                            {296, 39, 304, 379}},
                    Placing{"all four, window smaller: shrinks",
                            akLeft | akTop | akRight | akBottom,
                            alNone,
                            {408, 249},
                            {296, 39, 104, 179}},
                    Placing{"stretched below nothing: empty, not negative",
                            akLeft | akTop | akRight | akBottom,
                            alNone,
                            {100, 60},
                            {296, 39, 0, 0}},
                    Placing{"right, window smaller: slides left out of view",
                            akTop | akRight,
                            alNone,
                            {200, 349},
                            {-12, 39, 204, 279}},
                    Placing{"aligned to the bottom: spans it whatever its anchors",
                            akLeft | akTop,
                            alBottom,
                            {608, 449},
                            {0, 170, 608, 279}}),
    support::RowNamed());

} // namespace
