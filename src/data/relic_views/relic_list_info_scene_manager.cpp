/*
 * Fills a sliding layer with one tappable panel per relic and keeps at most one explanation on
 * screen. Enter gives each panel a handle to the manager, a tap comes back through it to
 * ShowExplanation, and showingPanel remembers which panel is explained, so that a second tap on it
 * closes the bubble.
 */
#include "data/relic_views/relic_list_info_scene_manager.h"

#include "data/relics/relic_database.h"
#include "framework/layers/layer_manager.h"
#include "platform/ui/label.h"

namespace Chainkeep {

void RelicExplanationView::Set(ERelicKind kind, int level) {
  text.SetText(RelicDatabase::Instance().Get(kind).GetExplanation(level, true));
}

void RelicListInfoPanel::Set(ERelicKind newKind, int newLevel, RelicListInfoSceneManager& owner) {
  RelicIconView::Set(newKind);
  level = newLevel;
  scene = owner;
}

void RelicListInfoPanel::OnPointerClick(const PointerEvent&) { scene->ShowExplanation(*this); }

void RelicListInfoSceneManager::Enter(std::span<const ERelicKind> relics) {
  // Exit leaves showingPanel as it is. If it were kept here too, a reused panel could match it,
  // and its first tap would hide instead of explain.
  HideExplanation();
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::slideLeft);
  iconPool.CreatePool();
  for (const ERelicKind kind : relics) {
    if (const Node* panel = iconPool.Birth()) panel->Require<RelicListInfoPanel>().Set(kind, 0, *this);
  }
}

void RelicListInfoSceneManager::ShowExplanation(RelicListInfoPanel& panel) {
  constexpr float DISTANCE = 250;
  if (showingPanel == &panel) return HideExplanation();
  explanation.Set(panel.Kind(), panel.Level());
  const Vec2 position = panel.GetNode().WorldPosition();
  // Moves the bubble 250 units from the panel towards the world origin: for a panel at (300, 400),
  // whose distance is 500, it lands at (150, 200).
  explanation.GetNode().SetWorldPosition({position - Normalized(position) * DISTANCE, 0}).SetActive(true);
  showingPanel = panel;
}

void RelicListInfoSceneManager::HideExplanation() {
  explanation.GetNode().SetActive(false);
  showingPanel = nullptr;
}

void RelicListInfoSceneManager::Exit() {
  iconPool.KillAll();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::slideLeft);
}

}  // namespace Chainkeep
