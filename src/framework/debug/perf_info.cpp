/*
 * Draws the panel from a paint function added to its own node: while the panel shows, each paint
 * samples the clock and the heap, then prints the stored figures. Nothing is measured while it is
 * hidden, so the first frame time after a pause covers the whole pause.
 */
#include "framework/debug/perf_info.h"

#include "framework/core/config.h"
#include "framework/debug/painted_overlay.h"
#include "platform/core/heap.h"

namespace Chainkeep::Tova {

void PerfInfo::doAwake() {
  clock.Start();
  GetNode().Add<PaintedOverlay>([this](const OverlayPainter& painter) {
    if (!show || !Config::IsDebugBuild()) return;
    Sample();
    const Vec2 size(240, 44 + (showMemory ? 72 : 0) + (showFPS ? 12 : 0));
    painter.Box({position, size});
    painter.Label({position + Vec2(5, 0), size}, Report(), WHITE, 11);
  });
}

void PerfInfo::Sample() {
  const double now = std::chrono::duration<double>(clock.GetResult()).count();
  frameTime = now - std::exchange(lastFrame, now);

  const double previous = std::exchange(allocMem, static_cast<double>(HeapBytesInUse()) / 1e6);
  peakAlloc = std::max(peakAlloc, allocMem);
  if (allocMem < previous) {
    delta = now - std::exchange(lastCollect, now);
    lastDeltaTime = frameTime;
    collectAlloc = previous;
  }
  // The rate is the growth since the last mark, more than 0.3 s earlier, and not a figure per
  // second: from 50 to 53 MB it reads 3. If the heap is now smaller than at the mark, the old rate
  // stands.
  if (now - lastAllocSet > 0.3) {
    if (allocMem >= lastAllocMemory) allocRate = allocMem - lastAllocMemory;
    lastAllocMemory = allocMem;
    lastAllocSet = now;
  }
}

std::string PerfInfo::Report() const {
  std::string text = "Quality Level : 0\n";  // The renderer has only the one.
  if (showMemory) {
    text += fmt::format(
        "Currently allocated   {:.0f}mb\nPeak allocated   {:.0f}mb \n(last collect {:.0f} mb)\n"
        "Allocation rate   {:.1f}mb\nCollection frequency   {:.2f}s\nLast collect delta   {:.3f}s ({:.1f} "
        "fps)\n",
        allocMem, peakAlloc, collectAlloc, allocRate, delta, lastDeltaTime, 1 / lastDeltaTime);
  }
  if (showFPS) text += fmt::format("{:.1f} fps", 1 / frameTime);
  return text;
}

}  // namespace Chainkeep::Tova
