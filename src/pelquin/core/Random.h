#pragma once

#include "pelquin/KitExport.h"

#include <cstdint>

namespace pelquin {

// The one pseudo-random generator of the process.

/// Seeds it from a clock reading, so every run draws a different sequence.
PELQUIN_KIT_EXPORT void Randomize();

/// Seeds it with a fixed value, for a sequence that can be repeated.
PELQUIN_KIT_EXPORT void RandSeed(std::uint32_t seed);

/// Draws uniformly from [0, range - 1]; range must be positive.
PELQUIN_KIT_EXPORT int Random(int range);

} // namespace pelquin
