#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>

#include "data/relic_views/relic_icon_view.h"
#include "framework/pools/object_pool.h"

namespace Chainkeep {

/// The relic bar: one icon for each kind held, in the order they were first gained. The icons of relics that
/// act at once pulse one after the other.
class RelicListView final : public Tova::ObjectPool<RelicLevelIconView> {
 public:
  explicit RelicListView(Template icon) : ObjectPool(std::move(icon), 0, "Relic") {}

  /// Also ends the click subscriptions.
  void Set(std::span<const ERelicKind> relics);
  /// Queues a pulse, if the kind is on the bar.
  void Play(ERelicKind kind, int combo = 0);
  /// For the icons shown now.
  void SubscribeOnClickIcon(const std::function<void(RelicLevelIconView&)>& onClickIcon);
  void DisposeOnClickIcon() { relicsOnClick.Renew(); }

  /// The pool grows when it must.
  RelicLevelIconView* Birth() override;

  /// How many times as fast the battle runs. The battle's bars set it, so that pulses keep pace.
  std::function<int()> speedScale = [] { return 1; };

 private:
  void Awake() override;

  std::map<ERelicKind, Handle<RelicLevelIconView>> activeRelics;
  std::deque<Handle<RelicLevelIconView>> animationQueue;
  int64_t prevFrame = -1;
  Lifetime relicsOnClick;
};

}  // namespace Chainkeep
