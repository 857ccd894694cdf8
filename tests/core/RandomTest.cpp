#include "core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draws(int count, int range)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(core::Random(range));
    return draws;
}

TEST(Random, sameSeedRepeatsTheSequenceAndStaysInRange)
{
    core::RandSeed(42);
    const auto first = Draws(1000, 10);
    core::RandSeed(42);
    EXPECT_EQ(Draws(1000, 10), first);
    for (int draw : first) {
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 10);
    }
    core::RandSeed(43);
    EXPECT_NE(Draws(1000, 10), first);
}

TEST(Random, randomizeGivesADifferentSequenceEachTime)
{
    core::Randomize();
    const auto first = Draws(20, 1'000'000);
    core::Randomize();
    EXPECT_NE(Draws(20, 1'000'000), first);
}

TEST(Random, rangeOfOneAlwaysDrawsZero)
{
    core::RandSeed(7);
    for (int draw : Draws(100, 1))
        EXPECT_EQ(draw, 0);
}

} // namespace
