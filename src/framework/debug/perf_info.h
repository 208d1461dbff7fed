#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "framework/debug/process_timer.h"

namespace Chainkeep::Tova {

/// A panel with the frame rate and the heap's use, in debug builds. There is no garbage collector here, so a
/// "collection" is a drawn frame in which the heap has shrunk.
class PerfInfo final : public SingletonComponent<PerfInfo> {
 public:
  /// In pixels from the top left.
  Vec2 position{5, 5};
  bool show = true, showMemory = false, showFPS = false;

 private:
  void doAwake() override;
  /// Takes the measurements of one drawn frame.
  void Sample();
  std::string Report() const;

  ProcessTimer clock;
  // Seconds.
  double lastFrame = 0, frameTime = 0, lastCollect = 0, delta = 0, lastDeltaTime = 0, lastAllocSet = -9999;
  // Megabytes.
  double allocMem = 0, peakAlloc = 0, collectAlloc = 0, allocRate = 0, lastAllocMemory = 0;
};

}  // namespace Chainkeep::Tova
