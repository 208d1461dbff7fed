/*
 * Shows the loading overlay and keeps it up for a least time. Enter notes the start and the least
 * time, from which Exit works out whether to close now or later. AwaitAllContent drives the same
 * overlay frame by frame while content is still arriving.
 */
#include "services/loading/loading_scene_manager.h"

#include "data/boot/system_manager.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/timers.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"

namespace Chainkeep {

void LoadingSceneManager::Enter(float minSeconds, EType type) {
  minWaitSeconds = minSeconds;
  enterTime = Time::Real();
  Tova::LayerManager::Instance().Enter(LAYER_NAME);
  for (size_t i = 0; i < parts.bgs.size(); ++i) parts.bgs[i]->SetActive(i == static_cast<size_t>(type));

  const bool isLoading = type == EType::loading;
  parts.text.SetText(Tova::GetText(isLoading ? "loading" : "connecting"));
  parts.bar.GetNode().SetActive(isLoading);
  parts.bar.SetValue(0);
  // Fills the bar over the same real seconds that Exit waits for, so it is full when the least
  // time ends.
  if (isLoading) parts.bar.AnimateTo(1, minSeconds).SetEase(EEase::linear).UseRealTime();
}

void LoadingSceneManager::Exit() {
  // With a least time of 2 seconds and Exit called after 0.5, 1.5 are left to wait.
  const double left = enterTime + minWaitSeconds - Time::Real();
  if (left <= Time::TOLERANCE) return Close();
  DelayReal(static_cast<float>(left)).Subscribe(*this, [this] { Close(); });
}

void LoadingSceneManager::ShowShare(float share) { parts.bar.SetValue(share); }

void LoadingSceneManager::Close() {
  onExit.Emit();
  Tova::LayerManager::Instance().Exit(LAYER_NAME);
}

Task<> AwaitAllContent() {
  const BootPlan& plan = Service<BootPlan>();
  // A plan without this function counts as complete, and the overlay is never entered.
  if (!plan.hasAllContent || plan.hasAllContent()) co_return;
  LoadingSceneManager& loading = LoadingSceneManager::Instance();
  loading.Enter(0);
  while (!plan.hasAllContent()) {
    loading.ShowShare(plan.shareOfContent ? plan.shareOfContent() : 0);
    co_await NextFrame();
  }
  loading.ShowShare(1);
  loading.Exit();
}

}  // namespace Chainkeep
