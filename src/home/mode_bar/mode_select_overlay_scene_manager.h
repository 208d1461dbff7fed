#pragma once

#include <array>
#include <vector>

#include "collection/collection_home.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class Button;
class Image;
class Label;
class PlayerLevelView;
namespace Tova {
class SlideNumberEffectController;
}  // namespace Tova

/// The mode bar: the tabs along the bottom, and the player's level and purse along the top. Its five pages
/// are layers of other scenes, which lie side by side and slide when a tab is tapped.
class ModeSelectOverlaySceneManager final : public Tova::SingletonComponent<ModeSelectOverlaySceneManager> {
 public:
  using EMode = EHomeMode;

  struct Page {
    const char* layerName;
    const char* nameKey;
  };

  static constexpr const char* LAYER_NAME = "ModeSelectOverlay";
  /// By EMode.
  static constexpr std::array<Page, static_cast<size_t>(EMode::max)> PAGES{{{"Store", "mode_store"},
                                                                            {"FighterInfo", "mode_fighters"},
                                                                            {"World", "mode_world"},
                                                                            {"EveryonesTower", "mode_tower"},
                                                                            {"Offering", "mode_offering"}}};
  static constexpr float SWITCH_SECONDS = 0.3f;

  struct Parts {
    /// By EMode.
    std::vector<Button*> modeSelectPanel;
    /// The marker that slides over the tabs.
    Node& selected;
    Image& selectedIconImage;
    Label& selectedText;
    Tova::SlideNumberEffectController &goldNumText, &diamondNumText;
    PlayerLevelView& playerLevelView;
    /// Swallows every touch while it is active.
    Node& guardObject;
  };

  explicit ModeSelectOverlaySceneManager(Parts parts) : parts(std::move(parts)) {}

  void Enter();
  void Exit();

  /// Ignored while a switch runs. The selected tab may be chosen again, which refreshes its page.
  void GoToMode(EMode mode);
  /// It changes when a switch ends.
  EMode CurrentMode() const { return currentMode; }
  /// The new mode, before anything moves.
  const Stream<EMode>& ObserveBeforeModeChanged() const { return onChangeModeBefore; }

  /// Shows the saved gold and diamonds: rolling to them, or at once.
  void InvalidatePropertyTexts(bool isSlide);
  void InvalidatePlayerLevel();
  void ExpressIncreasingPlayerExp(Vec3 cardWorldPosition, bool enableGuard);

  // Both are ignored while a switch runs.
  void GoToSettings() const;
  void GoToNotice() const;
  static void QuitApplication();

  Node& TabButton(EMode mode) const;

 private:
  void doAwake() override;
  void SlidePages(int from, int to);
  void MoveMarker(int index, float seconds);
  void FinishSwitch(int from, int to);
  void UpdateGuard() { parts.guardObject.SetActive(isTransitioningMode || isGuardingExp); }

  Parts parts;
  EMode currentMode = EMode::world;
  bool isTransitioningMode = false, isGuardingExp = false;
  Subject<EMode> onChangeModeBefore;
};

/// Load it before its pages, which listen to it.
void BuildModeSelectOverlayScene(Node& scene);

}  // namespace Chainkeep
