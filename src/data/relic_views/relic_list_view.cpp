/*
 * Keeps one icon per relic kind and plays icon pulses from a queue. Set rebuilds activeRelics, in
 * which Play and SubscribeOnClickIcon look up their icons, so clicks must be subscribed again
 * after each Set. The timer begun in Awake takes one icon from the queue per tick.
 */
#include "data/relic_views/relic_list_view.h"

#include "platform/core/timers.h"

namespace Chainkeep {

void RelicListView::Awake() {
  constexpr float SECONDS_BETWEEN_PULSES = 0.1f;
  Interval(SECONDS_BETWEEN_PULSES).Subscribe(*this, [this] {
    if (animationQueue.empty()) return;
    animationQueue.front()->Play(speedScale());
    animationQueue.pop_front();
  });
}

RelicLevelIconView* RelicListView::Birth() {
  bool anyFree = false;
  ForEach([&](const RelicLevelIconView& icon) { anyFree |= !icon.GetNode().IsActive(); });
  if (!anyFree) AddPool();
  return ObjectPool::Birth();
}

void RelicListView::Set(std::span<const ERelicKind> relics) {
  KillAll();
  activeRelics.clear();
  animationQueue.clear();
  DisposeOnClickIcon();
  for (const ERelicKind kind : relics) {
    Handle<RelicLevelIconView>& icon = activeRelics[kind];
    // A kind listed three times ends at level 2: its first copy births the icon at 0 and each
    // later one adds 1.
    if (icon) {
      icon->SetLevel(icon->Level() + 1);
    } else {
      icon = Birth();
      icon->Set(kind, 0);
    }
  }
}

void RelicListView::Play(ERelicKind kind, int) {
  const auto found = activeRelics.find(kind);
  if (found == activeRelics.end()) return;
  // A kind that triggers repeatedly within one frame pulses once; in a later frame it may queue
  // again, even while its earlier pulse still waits.
  if (prevFrame == Time::Frame() && std::ranges::count(animationQueue, found->second) > 0) return;
  prevFrame = Time::Frame();
  animationQueue.push_back(found->second);
}

void RelicListView::SubscribeOnClickIcon(const std::function<void(RelicLevelIconView&)>& onClickIcon) {
  for (const auto& [kind, icon] : activeRelics) {
    icon->OnClickObservable().Subscribe(
        relicsOnClick, [onClickIcon](const Handle<RelicLevelIconView>& tapped) { onClickIcon(*tapped); });
  }
}

}  // namespace Chainkeep
