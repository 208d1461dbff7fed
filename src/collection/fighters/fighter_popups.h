#pragma once

#include <functional>

#include "collection/fighters/stat_gain_row.h"
#include "data/kinds/fighter_kind.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

class CanvasGroup;
class CardCountBar;
class FighterStatsView;
class FighterTile;
class Graphic;
class Image;
class Label;
class ThemedButton;

/// Told, once a level-up has been watched, whether it raised the player's level.
using LevelUpCallback = std::function<void(bool isPlayerLevelUp)>;

/// An owned kind in detail, with the button that levels it up. It is made for one showing.
class FighterInformationPopup final : public Component {
 public:
  /// A fresh pop-up that covers `parent`. Set it, then show it.
  static FighterInformationPopup& Create(Node& parent);

  struct Parts {
    Graphic& bg;
    Node& contents;
    CanvasGroup& canvasGroup;
    FighterTile& tile;
    Label &nameText, &rarityText, &explanationText, &levelText;
    CardCountBar& cardBar;
    FighterStatsView& stats;
    ThemedButton& upgradeButton;
    Node& invalidUpgradeImage;
    /// What the level-up gives, or what it lacks.
    Label& adviceText;
  };

  explicit FighterInformationPopup(Parts parts) : parts(parts) {}

  void Set(EFighterKind newKind, LevelUpCallback onLevelUp);
  void Show();
  /// Ignored while its level-up is being shown.
  void Hide();
  void LevelUp();
  const Stream<>& ObservableOnCompleteHide() const { return onCompleteHide; }

 private:
  enum class EState { open, levellingUp, hiding };

  Parts parts;
  EFighterKind kind = EFighterKind::none;
  EState state = EState::open;
  LevelUpCallback levelUpCallback;
  Subject<> onCompleteHide;
};

/// The celebration of a fighter's new level. Showing it makes and saves the level-up; the rest is only show.
class FighterLevelUpPopup final : public Component, public IClickHandler {
 public:
  static FighterLevelUpPopup& Create(Node& parent);

  struct Parts {
    Graphic& bg;
    Node& contents;
    Image& fighterImage;
    Label& nameText;
    CardCountBar& cardBar;
    Node& levelUpText;
    Label& levelText;
    StatGainRow offence, hp;
    Node& continueText;
  };

  explicit FighterLevelUpPopup(Parts parts) : parts(parts) {}

  void Show(EFighterKind kind, LevelUpCallback finish);
  void Hide();
  void OnPointerClick(const PointerEvent&) override;

 private:
  void Fill(EFighterKind kind) const;
  Task<> Play(EFighterKind kind, int paidCards);
  void DrainCards(EFighterKind kind, int paidCards) const;

  Parts parts;
  LevelUpCallback finishCallback;
  bool isEnablePointerClick = false, isLevelUp = false;
};

}  // namespace Chainkeep
