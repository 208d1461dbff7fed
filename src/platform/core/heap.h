#pragma once

#include <cstddef>

namespace Chainkeep {

/// The bytes that the program's allocations hold now, as the allocator counts them.
std::size_t HeapBytesInUse();

/// Gives the allocator's free pages back to the system, where the system takes them (a browser's page never
/// shrinks, so there it does nothing).
void TrimHeap();

}  // namespace Chainkeep
