#include "platform/graphics/drawable.h"

#include "platform/core/world.h"
#include "platform/graphics/draw_list.h"

namespace Chainkeep {
namespace {

struct PassRegistry {
  std::vector<Handle<RenderPass>> passes;
};

}  // namespace

void RenderPass::OnEnable() {
  if (std::exchange(registered, true)) return;
  auto& passes = Service<PassRegistry>().passes;
  std::erase(passes, nullptr);
  passes.emplace_back(*this);
}

std::vector<RenderPass*> RenderPass::All() {
  std::vector<RenderPass*> live;
  for (const auto& pass : Service<PassRegistry>().passes) {
    if (pass && pass->IsLive()) live.push_back(pass.Get());
  }
  std::ranges::stable_sort(live, {}, &RenderPass::DrawOrder);
  return live;
}

void RenderPass::RenderAll(DrawList& list) {
  for (RenderPass* pass : All()) {
    const auto saved = list.Save();
    Guarded(*pass, [&] { pass->Render(list); });
  }
}

}  // namespace Chainkeep
