/*
 * Switches between pages that belong to other scenes, and keeps the marker, the purse and the
 * touch guard in step. GoToMode starts the slide, and FinishSwitch settles the layers
 * SWITCH_SECONDS later; until then currentMode names the old page and further switches are
 * refused. The guard is on while a switch runs or experience is being shown, so a change to either
 * flag must be followed by UpdateGuard. Page layers are found by name and must be loaded before
 * the first switch.
 */
#include "home/mode_bar/mode_select_overlay_scene_manager.h"

#include <algorithm>

#include "collection/player_level/player_level_view.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "home/notices/notice_scene_manager.h"
#include "home/settings/configure_scene_manager.h"
#include "platform/core/device.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/confirm_ad_reward_dialog.h"

namespace Chainkeep {
namespace {

using Tova::LayerManager;

Tova::Layer& PageOf(int index) {
  return LayerManager::Instance().Find(ModeSelectOverlaySceneManager::PAGES.at(index).layerName);
}

}  // namespace

void ModeSelectOverlaySceneManager::doAwake() {
  InvalidatePropertyTexts(false);
  MoveMarker(static_cast<int>(currentMode), 0);
  UpdateGuard();
  ConfirmAdRewardDialog::Instance().PropertyConsumed().Subscribe(*this,
                                                                 [this] { InvalidatePropertyTexts(false); });
  // After a run the bar may lie above its page on the stack.
  LayerManager::Instance().Find(LAYER_NAME).OnBack().Subscribe(*this, [this] {
    // The mode is read when the key is pressed, so the page now selected gets it.
    PageOf(static_cast<int>(currentMode)).CallBackEvent();
  });
}

void ModeSelectOverlaySceneManager::Enter() {
  InvalidatePropertyTexts(true);
  LayerManager::Instance().EnterImmediately(LAYER_NAME);
}

void ModeSelectOverlaySceneManager::Exit() {
  LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
}

void ModeSelectOverlaySceneManager::GoToMode(EMode mode) {
  if (isTransitioningMode) return;
  // Set before the listeners are told, so that one which calls GoToMode itself is turned away.
  // CurrentMode still gives the old mode to them.
  isTransitioningMode = true;
  UpdateGuard();
  onChangeModeBefore.Emit(mode);

  const int from = static_cast<int>(currentMode);
  const int to = static_cast<int>(mode);
  SlidePages(from, to);
  MoveMarker(to, SWITCH_SECONDS);
  DelayedCall(*this, SWITCH_SECONDS, [this, from, to] { FinishSwitch(from, to); });
}

void ModeSelectOverlaySceneManager::SlidePages(int from, int to) {
  // The pages between the two slide along, so that no gap shows. From Store (0) to World (2) with
  // pages of width w, pages 0, 1 and 2 start at 0, w and 2w and end at -2w, -w and 0. If both
  // modes are the same, the one page stays at 0.
  for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
    Tova::Layer& page = PageOf(i);
    page.SetEnableCanvas(true);
    page.Group().SetAlpha(1);  // It may have faded out for a run.
    Node& node = page.GetNode();
    const auto slot = [&](int selected) {
      return Vec3(node.Size().x * static_cast<float>(i - selected), 0, 0);
    };
    TweenLocalMove(node, slot(to), SWITCH_SECONDS).From(slot(from)).UseRealTime();
  }
}

void ModeSelectOverlaySceneManager::MoveMarker(int index, float seconds) {
  // By its anchors, so that it follows the tabs when the window changes its shape.
  constexpr float SHARE = 1.f / PAGES.size();
  Node& marker = parts.selected;
  // With five pages a tab's share is 0.2, so World, at index 2, puts the marker between 0.4 and
  // 0.6 of the footer's width. The tween starts from the present anchor, wherever that is.
  const auto place = [&marker](float left) { marker.SetAnchors({left, 0}, {left + SHARE, 1}); };
  TweenValue(marker, marker.AnchorMin().x, SHARE * static_cast<float>(index), seconds, place);

  parts.selectedIconImage.SetSprite(Parameters::Instance().homeIcons.at(index));
  parts.selectedText.SetText(Tova::GetText(PAGES.at(index).nameKey));
  TweenScale(parts.selectedIconImage.GetNode(), 1, seconds).From(Vec3(0.6f)).SetEase(EEase::outBack);
}

void ModeSelectOverlaySceneManager::FinishSwitch(int from, int to) {
  LayerManager& layers = LayerManager::Instance();
  // When the selected tab is chosen again, its page must stay, so it is not exited.
  if (from != to) layers.ExitImmediately(PAGES.at(from).layerName);
  // Entering it again would take the back key from a dialog that has opened meanwhile.
  if (const char* page = PAGES.at(to).layerName; !layers.IsContainInActives(page))
    layers.EnterImmediately(page);
  // SlidePages turned on the canvases of the pages in between as well; all but the target go off
  // again.
  for (int i = 0; i < std::ssize(PAGES); ++i) PageOf(i).SetEnableCanvas(i == to);
  currentMode = static_cast<EMode>(to);
  isTransitioningMode = false;
  UpdateGuard();
}

void ModeSelectOverlaySceneManager::InvalidatePropertyTexts(bool isSlide) {
  const auto show = [isSlide](Tova::SlideNumberEffectController& counter, const PayableProperty& amount) {
    isSlide ? counter.SlideToNumber(amount.TotalNum()) : counter.SetNumber(amount.TotalNum());
  };
  show(parts.goldNumText, SaveData::Data().Golds());
  show(parts.diamondNumText, SaveData::Data().Diamonds());
}

void ModeSelectOverlaySceneManager::InvalidatePlayerLevel() { parts.playerLevelView.Invalidate(); }

void ModeSelectOverlaySceneManager::ExpressIncreasingPlayerExp(Vec3 cardWorldPosition, bool enableGuard) {
  // One flag serves all calls and is not a count: the latest change decides whether the guard
  // stays on for experience. A running switch keeps the guard on regardless.
  const auto guard = [this](bool isOn) {
    isGuardingExp = isOn;
    UpdateGuard();
  };
  guard(enableGuard);
  parts.playerLevelView.IncreasingExp(Vec2(cardWorldPosition), [guard] { guard(false); });
}

void ModeSelectOverlaySceneManager::GoToSettings() const {
  if (!isTransitioningMode) ConfigureSceneManager::Instance().Enter();
}

void ModeSelectOverlaySceneManager::GoToNotice() const {
  if (!isTransitioningMode) NoticeSceneManager::Instance().Enter();
}

void ModeSelectOverlaySceneManager::QuitApplication() {
  Log::Info("Quit Application");
  Service<Device>().Quit();
}

Node& ModeSelectOverlaySceneManager::TabButton(EMode mode) const {
  return parts.modeSelectPanel.at(static_cast<size_t>(mode))->GetNode();
}

}  // namespace Chainkeep
