/*
 * Forwards the calls of two interfaces to the scene singletons that do the work: the mode bar, the
 * world screen, the store and the review request. One object without state of its own implements
 * both interfaces and is registered under each. It looks the singletons up at the call instead of
 * storing them, so it can be provided before those scenes exist, provided that nobody calls it too
 * early.
 */
#include "home/home_services.h"

#include "collection/collection_home.h"
#include "dungeon/run/run_home.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/settings/request_review_controller.h"
#include "home/store/store_scene_manager.h"
#include "home/world/world_scene_manager.h"
#include "platform/core/device.h"
#include "services/web_pages.h"

namespace Chainkeep {
namespace {

ModeSelectOverlaySceneManager& Bar() { return ModeSelectOverlaySceneManager::Instance(); }
WorldSceneManager& Home() { return WorldSceneManager::Instance(); }

class HomeServices final : public ICollectionHome, public IRunHome {
  const Stream<EHomeMode>& ObserveBeforeModeChanged() override { return Bar().ObserveBeforeModeChanged(); }
  void RollCounters() override { Bar().InvalidatePropertyTexts(true); }
  void QuitApplication() override { ModeSelectOverlaySceneManager::QuitApplication(); }
  void ExpressIncreasingPlayerExp(Vec3 cardWorldPosition, bool enableGuard) override {
    Bar().ExpressIncreasingPlayerExp(cardWorldPosition, enableGuard);
  }

  void Invalidate() override { Home().Invalidate(); }
  void UpdateTreasureTicket() override { Home().UpdateTreasureTicket(); }
  void UpdateDungeon() override { Home().UpdateDungeon(); }
  void ShowTicketsGained(int count) override { Home().ShowTicketsGained(count); }
  bool AreTicketsFlying() override { return Home().AreTicketsFlying(); }
  void AskToReview() override { RequestReviewController::AskToReview(); }

  void InvalidateStore() override { StoreSceneManager::Instance().Invalidate(); }
  void UpdateStoreLineup() override { StoreSceneManager::Instance().UpdateStoreLineup(); }

  void LeaveForRun() override {
    Bar().Exit();
    Home().Exit();
  }

  // A run leaves the bar's mode unchanged, so GoToMode often switches from a page to itself here.
  // That is still needed: it turns the page's canvas on again and restores its alpha. For the
  // tower, the world page is left out and the switch itself enters the tower's layer.
  void ReturnFromRun(bool isEveryonesTower) override {
    if (!isEveryonesTower) {
      Home().Invalidate();
      Home().EnterImmediately();
    }
    Bar().Enter();
    Bar().GoToMode(isEveryonesTower ? EHomeMode::everyonesTower : EHomeMode::world);
  }

  Node& TabButton(EHomeMode mode) override { return Bar().TabButton(mode); }
  Node& StartButton() override { return Home().StartButtonRect(); }
  Node& DungeonInformationButton() override { return Home().DungeonInformationButton(); }
  Node& CardBoxButton() override { return Home().TresureBoxRect(); }
  Node& MilestonesButton() override { return Home().AchievementRect(); }
};

}  // namespace

void ProvideHomeServices() {
  // Shared by both registrations, so either interface leads to the same object.
  const auto services = std::make_shared<HomeServices>();
  World::Current().Provide<ICollectionHome>(services);
  World::Current().Provide<IRunHome>(services);
}

void EnterHome() {
  Service<Device>().storePageUrl = WebPages::UrlOf(WebPages::Instance().store);
  Bar().Enter();
  Home().EnterImmediately();
}

}  // namespace Chainkeep
