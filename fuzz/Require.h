#pragma once

#include <cstdlib>

namespace zebo::fuzz {

/// A property of the reader that failed: the fuzzer, or the replay of a seed, stops here with the input that broke it.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace zebo::fuzz
