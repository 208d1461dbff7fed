#pragma once

#include <map>
#include <optional>

#include "battle/engine/battle_view.h"
#include "battle/view/fighters/fighter_sprite_color.h"
#include "data/fighters/fighter_view_data.h"
#include "platform/core/node.h"

namespace Chainkeep {

class FighterHpBar;
class SpriteAnimator;

/// The look of one fighter, gun or gimmick: its picture, shadow, bars, aura and marks. It decides nothing.
/// One that follows no fighter stands where its node is put, as the ghost of a dragged card does.
class BattleFighterView final : public Component, public IFighterView {
 public:
  /// A new view under a node of the field, which shows nothing until it is set.
  static BattleFighterView& Create(Node& parent, std::string name = "Fighter");

  struct Parts {
    /// Moved and squashed by the appearance.
    Node& appearRoot;
    /// At the feet, in the view's own scale. It sidesteps and shakes, and the shadow goes with it.
    Node& body;
    /// Over the head: what bars and labels hang on.
    Node& crown;
    SpriteRenderer &mainSprite, &flashSprite, &shadowSprite, &teamRing;
    SpriteAnimator& animator;
  };

  explicit BattleFighterView(Parts parts) : parts(parts) {}

  static ECannonDir CannonDirOf(Vec3 lineOfFire);

  /// Takes that fighter's position from now on.
  void Follow(BattleFighter& target);
  void SetHPBarVisible(bool isVisible);
  /// Shows the picture at a world point of its own, until the next Set.
  void SetMainSpritePos(Vec3 worldPos) const { parts.body.SetWorldPosition(worldPos); }
  void SetShadowSpritePos(Vec3 localPos) const { parts.shadowSprite.GetNode().SetLocalPosition(localPos); }
  SpriteRenderer& MainSprite() const { return parts.mainSprite; }
  /// For trying the look of a hit out.
  void DamageTest() { Damage(0, 3, 4); }

  void Set(ETeam newTeam, const FighterData& card, float size, int combo) override;
  void SetVisible(bool isVisible) override;
  void SetDir(bool isLeft) override;
  void PlayAppear(float seconds) override;
  void PlayWalk() override;
  void PlayAttack() override;
  void PlayWalkCannon() override;
  void PlayAttackCannon(Vec3 opponentPos) override;
  void Pause() override;
  void Resume() override;
  void UpdateHpBar(float hp, float maxHp) override;
  void AddSecondHpBar(float hp, float maxHp) override;
  void Damage(float damage, float hp, float maxHp) override;
  void Heal(float amount, float hp, float maxHp) override;
  void ShowIncreases(const StatIncreases& increases) override;
  void ShowMark(EEffect mark, bool pointsLeft) override;
  void HideMark(EEffect mark) override;
  void OnDeath(EEffect deathEffect) override;
  void Remove() override { GetNode().Destroy(); }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void DressPicture(const FighterData& card);
  void DressBar(const FighterData& card);
  void DressAura(int combo);
  void Aim(ECannonDir direction);
  void Play(const std::string& state);
  void UpdateHpBarPosition() const;

  Parts parts;
  Handle<BattleFighter> fighter;
  FighterViewData look;
  ETeam team = ETeam::player;
  bool isCannon = false, isFixed = false, isDead = false;
  ECannonDir cannonDir = ECannonDir::dir45;
  std::optional<FighterSpriteColor> spriteColor;
  Handle<FighterHpBar> hpBar, secondHpBar;
  Handle<Node> comboEffect;
  std::map<EEffect, Handle<Node>> marks;
};

}  // namespace Chainkeep
