#pragma once

#include "data/kinds/fighter_kind.h"
#include "platform/core/node.h"

namespace Chainkeep {

class Button;
class CardCountBar;
class FighterTile;
class Label;

/// The Info and Use buttons that hang below a tapped panel, and follow it.
class AcquiredFighterInfoUseButton final : public Component {
 public:
  static constexpr float FOLLOW_OFFSET = -135;

  AcquiredFighterInfoUseButton(Button& infoButton, Button& useButton)
      : infoButton(infoButton), useButton(useButton) {}

  /// Calls `onPlaced` while it stands at its full size, before it pops up.
  void Show(Node& panel, const std::function<void()>& onPlaced);
  /// Shrinks away and destroys itself.
  void Hide();
  Button& InfoButton() const { return infoButton; }
  Button& UseButton() const { return useButton; }

  void LateUpdate() override;

 private:
  Button &infoButton, &useButton;
  Handle<Node> followObj;
};

/// An owned kind on the fighters' page. A tap shows or hides its buttons.
class AcquiredFighterInfoPanel final : public Component {
 public:
  /// Which of its buttons, if any, took the button pair away.
  enum class EPressed { none, info, use };

  struct Parts {
    FighterTile& tile;
    Label& levelText;
    CardCountBar& progressBar;
    Node& notification;
    Template buttonPair;
  };

  explicit AcquiredFighterInfoPanel(Parts parts) : parts(std::move(parts)) {}

  void Set(EFighterKind newKind);
  void Invalidate() const;
  EFighterKind Kind() const { return kind; }

  void OnClick();
  void ShowButtonsPanel();
  void HideButtonsPanel() { HideButtonsPanel(EPressed::none); }
  bool IsButtonShown() const { return static_cast<bool>(infoUsePanel); }
  /// Both throw unless the buttons are shown.
  Node& InfoButtonRect() const;
  Node& UseButtonRect() const;

  const Stream<>& OnShowButtonPanel() const { return onShowButtonPanel; }
  /// As the pair begins to go, after what its button does and before the button's own stream.
  const Stream<EPressed>& OnHideButtonPanel() const { return onHideButtonPanel; }
  const Stream<>& OnClickUseButtonObservable() const { return onClickUseButton; }
  const Stream<>& OnClickInfoButtonObservable() const { return onClickInfoButton; }

 private:
  void HideButtonsPanel(EPressed pressed);
  void OnClickInfoButton();
  void OnClickUseButton();

  Parts parts;
  EFighterKind kind = EFighterKind::none;
  Handle<AcquiredFighterInfoUseButton> infoUsePanel;
  Subject<> onShowButtonPanel, onClickInfoButton, onClickUseButton;
  Subject<EPressed> onHideButtonPanel;
};

/// A kind that is not owned yet, with the dungeon that unlocks it.
class AcquirableFighterInfoPanel final : public Component {
 public:
  AcquirableFighterInfoPanel(FighterTile& tile, Label& dungeonText) : tile(tile), dungeonText(dungeonText) {}

  void Set(EFighterKind kind) const;

 private:
  FighterTile& tile;
  Label& dungeonText;
};

}  // namespace Chainkeep
