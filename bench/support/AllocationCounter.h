#pragma once

#include <cstdint>

namespace velmora::bench {

// Heap allocations made by the process so far (operator new is counted while this is linked in).
std::uint64_t heapAllocations();

} // namespace velmora::bench
