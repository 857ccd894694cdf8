#pragma once

#include <cstddef>
#include <cstdint>

// The entry libFuzzer calls with each input; the ordinary build's replayer calls it with each file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
