/*
 * Checks AnchoredRect, which works out where a control belongs once its parent's client area
 * differs from the design size. Every row uses the same control and design size and varies the
 * anchors, the alignment and the client size.
 */
#include "components/layout/AnchorLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace components::Anchoring;
using components::AnchoredRect;

TEST(AnchorLayout, controlsKeepTheirDistanceToTheEdgesTheyAreAnchoredTo)
{
    // A client of 608 x 449 is 100 larger each way. Anchored right only, x goes from 296 to 396;
    // anchored left and right, the width goes from 204 to 304.
    const QSize design(508, 349);
    const QRect control(296, 39, 204, 279);
    // At 100 x 60 the width would be 204 - 408, so it stops at 0. Aligned to the bottom, the
    // control keeps its height, and its top is 449 - 279 = 170.
    const struct
    {
        const char *what;
        Anchors anchors;
        Align align;
        QSize client;
        QRect placed;
    } cases[] = {
        {"the design size changes nothing", akLeft | akTop | akRight | akBottom, alNone, design,
         control},
        {"left and top: stays put", akLeft | akTop, alNone, {608, 449}, control},
        {"no anchors at all: stays put", {}, alNone, {608, 449}, control},
        {"right: slides with the right edge",
         akTop | akRight,
         alNone,
         {608, 449},
         {396, 39, 204, 279}},
        {"bottom: slides with the bottom edge",
         akLeft | akBottom,
         alNone,
         {608, 449},
         {296, 139, 204, 279}},
        {"left and right: stretches",
         akLeft | akTop | akRight,
         alNone,
         {608, 449},
         {296, 39, 304, 279}},
        {"all four: stretches both ways",
         akLeft | akTop | akRight | akBottom,
         alNone,
         {608, 449},
         {296, 39, 304, 379}},
        {"all four, window smaller: shrinks",
         akLeft | akTop | akRight | akBottom,
         alNone,
         {408, 249},
         {296, 39, 104, 179}},
        {"stretched below nothing: empty, not negative",
         akLeft | akTop | akRight | akBottom,
         alNone,
         {100, 60},
         {296, 39, 0, 0}},
        {"right, window smaller: slides left out of view",
         akTop | akRight,
         alNone,
         {200, 349},
         {-12, 39, 204, 279}},
        {"aligned to the bottom: spans it whatever its anchors",
         akLeft | akTop,
         alBottom,
         {608, 449},
         {0, 170, 608, 279}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AnchoredRect(control, c.anchors, c.align, design, c.client), c.placed);
    }
}

} // namespace
