/*
 * Asks the C allocator for its totals, adding separately mapped large blocks to the ordinary ones,
 * and trims its free memory outside the browser.
 */
#include "platform/core/heap.h"

#include <malloc.h>

namespace Chainkeep {

#ifdef __EMSCRIPTEN__
std::size_t HeapBytesInUse() {
  const struct mallinfo heap = mallinfo();
  return static_cast<std::size_t>(heap.uordblks) + static_cast<std::size_t>(heap.hblkhd);
}

void TrimHeap() {}
#else
std::size_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void TrimHeap() { malloc_trim(0); }
#endif

}  // namespace Chainkeep
