/*
 * Passes register when they are enabled; for each frame the live ones are sorted and drawn into
 * one shared list.
 */
#include "platform/graphics/drawable.h"

#include "platform/core/world.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/registry.h"

namespace Chainkeep {

void RenderPass::OnEnable() { Service<Registry<RenderPass>>().Add(*this); }

std::vector<RenderPass*> RenderPass::All() {
  std::vector<RenderPass*> live = Service<Registry<RenderPass>>().Live();
  std::ranges::stable_sort(live, {}, &RenderPass::DrawOrder);
  return live;
}

void RenderPass::RenderAll(DrawList& list) {
  for (RenderPass* pass : All()) {
    // Without this, one pass's transform, tint or clip would carry over into the next.
    const auto saved = list.Save();
    Guarded(*pass, [&] { pass->Render(list); });
  }
}

}  // namespace Chainkeep
