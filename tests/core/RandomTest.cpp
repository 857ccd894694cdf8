/*
 * Checks the random source through runs of draws: reseeding with the same number must replay a
 * run, another seed must change it, and draws stay from 0 up to but not including the range.
 */
#include "pelquin/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draws(int count, int range)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(pelquin::Random(range));
    return draws;
}

TEST(Random, sameSeedRepeatsTheSequenceAndStaysInRange)
{
    pelquin::RandSeed(42);
    const auto first = Draws(1000, 10);
    pelquin::RandSeed(42);
    EXPECT_EQ(Draws(1000, 10), first);
    for (int draw : first) {
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 10);
    }
    pelquin::RandSeed(43);
    EXPECT_NE(Draws(1000, 10), first);
}

TEST(Random, randomizeGivesADifferentSequenceEachTime)
{
    pelquin::Randomize();
    // With a million values per draw, 20 draws practically never match by chance.
    const auto first = Draws(20, 1'000'000);
    pelquin::Randomize();
    EXPECT_NE(Draws(20, 1'000'000), first);
}

TEST(Random, rangeOfOneAlwaysDrawsZero)
{
    pelquin::RandSeed(7);
    for (int draw : Draws(100, 1))
        EXPECT_EQ(draw, 0);
}

} // namespace
