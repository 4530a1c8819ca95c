#pragma once

#include <cstdint>

namespace bench {

// Every allocation made through the global operator new in this binary since it started,
// on any thread: a benchmark reads it before and after the work it measures.
std::uint64_t allocations();

}  // namespace bench
