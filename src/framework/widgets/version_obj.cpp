/*
 * Writes the version into the label on waking, and can fade it out by a fixed step per frame.
 */
#include "framework/widgets/version_obj.h"

#include "platform/core/timers.h"
#include "platform/ui/label.h"

namespace Chainkeep::Tova {

void VersionObj::doAwake() { GetNode().Require<Label>().SetText(fmt::format("v.{}", CurrentVersion())); }

Task<> VersionObj::FadeOut() {
  auto& label = GetNode().Require<Label>();
  co_await DelayFrames(300);
  while (label.Alpha() > 0) {
    // A full alpha takes about 50 frames; the clamp lets the loop end at exactly 0.
    label.SetAlpha(std::max(0.0f, label.Alpha() - 0.02f));
    co_await NextFrame();
  }
  GetNode().SetActive(false);
}

}  // namespace Chainkeep::Tova
