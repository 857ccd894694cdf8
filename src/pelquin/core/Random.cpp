/*
 * Draws from a single Mersenne Twister engine that both seeding functions reset.
 */
#include "Random.h"

#include <cassert>
#include <chrono>
#include <random>

namespace pelquin {
namespace {

std::mt19937 &Engine()
{
    // Default-constructed, so without a seeding call each run draws the same sequence.
    static std::mt19937 engine;
    return engine;
}

} // namespace

void Randomize()
{
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    Engine().seed(seed);
}

void RandSeed(std::uint32_t seed)
{
    Engine().seed(seed);
}

int Random(int range)
{
    assert(range > 0);
    // The distribution includes both bounds: a range of 6 yields 0 to 5.
    return std::uniform_int_distribution<int>{0, range - 1}(Engine());
}

} // namespace pelquin
