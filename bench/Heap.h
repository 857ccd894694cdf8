#pragma once

#include <cstddef>

// The bytes the process has taken from malloc and not given back, large blocks (such as a model's
// or a list's own arrays, which come straight from mmap) counted too.
std::size_t HeapInUse();
