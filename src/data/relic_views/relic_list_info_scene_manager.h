#pragma once

#include <span>

#include "data/relic_views/relic_icon_view.h"
#include "framework/pools/scene_object_pool.h"

namespace Chainkeep {

class RelicListInfoSceneManager;

/// What a relic does, and nothing else.
class RelicExplanationView final : public Component {
 public:
  explicit RelicExplanationView(Label& text) : text(text) {}

  void Set(ERelicKind kind, int level);

 private:
  Label& text;
};

/// One relic of the list screen.
class RelicListInfoPanel final : public RelicIconView, public IClickHandler {
 public:
  using RelicIconView::RelicIconView;

  void Set(ERelicKind newKind, int newLevel, RelicListInfoSceneManager& owner);
  int Level() const { return level; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  int level = 0;
  Handle<RelicListInfoSceneManager> scene;
};

/// A screen of relics, each of which is explained when it is tapped.
class RelicListInfoSceneManager final : public Component {
 public:
  static constexpr const char* LAYER_NAME = "RelicListInfo";

  RelicListInfoSceneManager(Tova::SceneObjectPool& iconPool, RelicExplanationView& explanation)
      : iconPool(iconPool), explanation(explanation) {}

  void Enter(std::span<const ERelicKind> relics);
  /// For the panel that is being explained, it hides the explanation.
  void ShowExplanation(RelicListInfoPanel& panel);
  void Exit();

 private:
  void HideExplanation();

  Tova::SceneObjectPool& iconPool;
  RelicExplanationView& explanation;
  Handle<RelicListInfoPanel> showingPanel;
};

}  // namespace Chainkeep
