/*
 * Builds and drives the picture of one fighter, together with the bars, aura and marks around it.
 * Create makes the node tree, and Set has to come before the calls that animate, tint or mark,
 * because it registers the clips and creates spriteColor. Later calls switch clips, tweens and
 * effects, while LateUpdate copies the followed fighter's position, drops a halted one out of its
 * walk and moves the bars. Once isDead is set, body and bars stay hidden even if they are asked to
 * show, until Set clears it.
 */
#include "battle/view/fighters/battle_fighter_view.h"

#include "battle/engine/fighters/battle_fighter.h"
#include "battle/view/effects/effect_manager.h"
#include "battle/view/fields/field_picture.h"
#include "battle/view/helpers/screen_helpers.h"
#include "battle/view/hud/fighter_hp_bar.h"
#include "battle/view/hud/increase_parameter_number_effect.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"
#include "platform/field/sprite_animator.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

const std::string STILL = "Still", WALK = "Walk", ATTACK = "Attack";
constexpr float WALK_FRAMES_PER_SECOND = 7, ATTACK_FRAMES_PER_SECOND = 15;

/// Of the sprites within the view. A fighter of the base size shows at nine tenths of its drawing.
constexpr float SPRITE_SCALE = 0.9f * FieldPicture::ART_SCALE / FIGHTER_BASE_SIZE;
/// Canvas units above the crown, which lies a little below the top of the head.
constexpr float FIRST_BAR_HEIGHT = 30, SECOND_BAR_HEIGHT = 10, CROWN_BELOW_TOP = 26;

SpriteClip ClipOf(const FighterViewData::Clip& names, float framesPerSecond, bool loop) {
  SpriteClip clip{{}, framesPerSecond, loop};
  for (const std::string& name : names) clip.frames.push_back(Sprite::Find(name));
  return clip;
}

SpriteClip StillClip(const std::string& name) { return ClipOf({name}, 1, false); }

/// The attack has been launched by the time it shows, so the wind-up is short and the blow is held.
SpriteClip AttackClip(const FighterViewData::Clip& names) {
  // Reads three names and doubles the second and third, so the clip has 5 frames and lasts a third
  // of a second at 15 a second.
  return ClipOf({names[0], names[1], names[1], names[2], names[2]}, ATTACK_FRAMES_PER_SECOND, false);
}

/// How far the drawing reaches above its pivot, in its own units.
float HeightOf(const Sprite& sprite) {
  // Trim and pivot are fractions of the sprite's size: a trim top of 0.9, a pivot of 0.1 and a
  // height of 200 give 160.
  return (sprite.Get().trim.Max().y - sprite.Pivot().y) * sprite.Size().y;
}

SpriteRenderer& AddBillboard(Node& node, std::string_view sprite, int sortingOrder) {
  auto& renderer = node.Add<SpriteRenderer>(Sprite::Find(sprite));
  renderer.billboard = true;
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace

BattleFighterView& BattleFighterView::Create(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  Node& body = node.AddChild("Body");
  Node& ground = body.AddChild("Shadow").SetLocalScale(SPRITE_SCALE);
  Node& appearRoot = body.AddChild("Appear");
  Node& picture = appearRoot.AddChild("Picture").SetLocalScale(SPRITE_SCALE);
  SpriteRenderer& main = AddBillboard(picture, {}, 0);
  SpriteRenderer& flash = AddBillboard(picture, {}, 0);
  // Added on top of the main sprite, the same picture brightens it. It stays off until Damage
  // lights it.
  flash.blend = EBlend::additive;
  flash.SetEnabled(false);
  // Parts keeps plain references, which hold because all they refer to sits on this node or below
  // it.
  return node.Add<BattleFighterView>(
      Parts{.appearRoot = appearRoot,
            .body = body,
            .crown = body.AddChild("Crown"),
            .mainSprite = main,
            .flashSprite = flash,
            .shadowSprite = AddBillboard(ground, "battle/shadow", FieldPicture::shadows),
            .teamRing = AddBillboard(ground, "battle/team_ring", FieldPicture::shadows),
            .animator = node.Add<SpriteAnimator>(main)});
}

void BattleFighterView::Follow(BattleFighter& target) {
  fighter = target;
  // Placed at once, so that the view does not wait at its old spot for the next LateUpdate.
  GetNode().SetWorldPosition(target.Position());
}

void BattleFighterView::Set(ETeam newTeam, const FighterData& card, float size, int combo) {
  const Parameters& parameters = Parameters::Instance();
  team = newTeam;
  // The flags are taken before the Dress methods run, because those choose clips, ring and bar
  // style by them.
  isCannon = card.IsCannon();
  isFixed = card.IsFixed();
  isDead = false;
  GetNode().SetLocalScale(size);
  DressPicture(card);
  DressBar(card);
  // A repeated Set destroys the former tint object here, which stops its blink, and the new one
  // starts the sprite at white.
  spriteColor.emplace(*this, parts.mainSprite);
  DressAura(combo);

  // Fighters of one lane would otherwise hide each other exactly.
  const float reach = isFixed ? 0 : parameters.fighterViewFluctuation;
  // The offset goes to the body, since LateUpdate overwrites the position of the node itself.
  parts.body.SetLocalPosition({Random::Looks().Range(-reach, reach), 0, 0});
  const bool isPlayerCannon = isCannon && team == ETeam::player;
  // The node's scale multiplies this offset, so it is divided by size first: at size 0.5 it is
  // 0.07 here and comes out as 0.035.
  SetShadowSpritePos({0, 0, isPlayerCannon ? 0.035f / size : 0});
  SetVisible(true);
  // Follows SetVisible, because an inactive bar is not moved.
  UpdateHpBarPosition();
}

void BattleFighterView::DressPicture(const FighterData& card) {
  // Kept beyond this call, as Aim needs it again when a cannon turns.
  look = card.View();
  SpriteAnimator& animator = parts.animator;
  if (isCannon) {
    Aim(ECannonDir::dir45);
  } else {
    animator.AddState(STILL, StillClip(look.Still(team)));
    animator.AddState(WALK, ClipOf(look.WalkClip(team), WALK_FRAMES_PER_SECOND, true));
    animator.AddState(ATTACK, AttackClip(look.AttackClip(team)), STILL);
  }
  // The crown is measured from the picture the main sprite holds, so the still clip is started
  // first and the walk only after the measuring.
  Play(STILL);
  const float height = (HeightOf(parts.mainSprite.GetSprite()) - CROWN_BELOW_TOP) / ART_UNITS_PER_WORLD_UNIT;
  // The crown hangs under the body and not under the scaled picture, so the sprite scale has to be
  // multiplied in by hand.
  parts.crown.SetLocalPosition(
      {0, height * SPRITE_SCALE * FieldPicture::UNITS_ACROSS / FieldPicture::UNITS_UP, 0});
  PlayWalk();
  SetDir(true);
}

void BattleFighterView::DressBar(const FighterData& card) {
  const Color color = Parameters::Instance().hpBarColor.at(static_cast<size_t>(team));
  parts.teamRing.SetTint(color);
  parts.teamRing.SetEnabled(!isCannon);
  // A bar left from an earlier Set is set up again instead of a second one being born. Without a
  // bar, UpdateHpBar does nothing.
  if (card.IsDamagable() && !hpBar) hpBar = HPBarManager::Instance().Birth();
  if (!hpBar) return;
  if (isCannon || card.IsWall() || card.IsCardboard()) {
    hpBar->InitializeCannon(color, card.TotalHp());
  } else {
    // Levels count from 0 in the data and from 1 on the badge: level 0 shows as 1.
    hpBar->InitializeFighter(color, card.level + 1);
  }
}

void BattleFighterView::DressAura(int combo) {
  const Parameters& parameters = Parameters::Instance();
  // The former aura goes first, so that a repeated Set does not stack two, and goes even when the
  // boosts are switched off.
  EffectManager::Dismiss(comboEffect);
  if (!parameters.enableStandardComboBuf) return;
  const auto& boosts = parameters.comboBufs;
  // A combo past the end of the table takes its last entry: with 4 entries, combo 7 reads entry 3.
  // The table must have at least one.
  const EEffect aura = boosts.at(std::min(static_cast<size_t>(combo), boosts.size() - 1)).effect;
  comboEffect = EffectManager::Instance().BirthBy(aura, parts.appearRoot);
}

void BattleFighterView::SetVisible(bool isVisible) {
  // Only the body is switched off. The node stays active, so hiding a fighter does not lead to
  // OnDisable, which would destroy the bars.
  parts.body.SetActive(isVisible && !isDead);
  SetHPBarVisible(isVisible);
}

void BattleFighterView::SetHPBarVisible(bool isVisible) {
  for (const auto& bar : {hpBar, secondHpBar}) {
    if (bar) bar->GetNode().SetActive(isVisible && !isDead && Parameters::Instance().enableHpBar);
  }
}

// An unflipped drawing faces left. The flash is flipped along with the main sprite so that the two
// keep covering each other.
void BattleFighterView::SetDir(bool isLeft) { parts.mainSprite.flipX = parts.flashSprite.flipX = !isLeft; }

void BattleFighterView::PlayAppear(float seconds) {
  // Four equal steps: an appearance of 0.8 s spends 0.2 s each on the fall, the squash, the
  // stretch and the settling.
  const float step = seconds / 4;
  Node& root = parts.appearRoot;
  // SetVisible would show the bars as well, and those wait for the end of the sequence.
  parts.body.SetActive(!isDead);
  // The start lies 8 units up and one unit along the camera's view, turned into local space
  // because the tween moves the root locally.
  const Vec3 sky = GetNode().ToLocal(GetNode().WorldPosition() + Camera::Main().Forward() + Vec3(0, 8, 0));
  Sequence(*this)
      .Append(TweenLocalMove(root, Vec3(0), step).From(sky))
      .Join(TweenScale(root, {0.2f, 1.5f, 1}, step).From(Vec3(0, 2, 0)).SetEase(EEase::linear))
      .Append(TweenScale(root, {1.5f, 0.2f, 1}, step).SetEase(EEase::outSine))
      .Append(TweenScale(root, {0.5f, 1, 1}, step).SetEase(EEase::inSine))
      .Append(TweenScale(root, 1, step).SetEase(EEase::outBack))
      .OnComplete([this] { SetHPBarVisible(true); });
}

void BattleFighterView::Play(const std::string& state) {
  // Starting a state also ends a Pause, which does no more than disable the animator.
  parts.animator.SetEnabled(true);
  parts.animator.Play(state);
}

// Cannons have no walk clip registered, so they stand still instead.
void BattleFighterView::PlayWalk() { Play(isCannon ? STILL : WALK); }
void BattleFighterView::PlayAttack() { Play(ATTACK); }
void BattleFighterView::PlayWalkCannon() { Play(STILL); }
void BattleFighterView::Pause() { parts.animator.SetEnabled(false); }
void BattleFighterView::Resume() { parts.animator.SetEnabled(true); }

ECannonDir BattleFighterView::CannonDirOf(Vec3 lineOfFire) {
  constexpr float COS_22_5 = 0.9238795f, COS_52_5 = 0.6087614f;
  // The sideways share of the level direction, whichever side it points to. Straight along x it is
  // 1 and gives dir0, a diagonal has 0.707 and gives dir45, and straight along z it is 0 and gives
  // dir60.
  const float across = std::abs(Normalized(Vec2(lineOfFire.x, lineOfFire.z)).x);
  if (across > COS_22_5) return ECannonDir::dir0;
  return across > COS_52_5 ? ECannonDir::dir45 : ECannonDir::dir60;
}

void BattleFighterView::PlayAttackCannon(Vec3 opponentPos) {
  const ECannonDir direction = CannonDirOf(opponentPos - GetNode().WorldPosition());
  // A shot already playing in this direction runs on, so that repeated calls do not start it over
  // each time.
  if (direction == cannonDir && parts.animator.CurrentState() == ATTACK) return;
  if (direction != cannonDir) Aim(direction);
  Play(ATTACK);
}

void BattleFighterView::Aim(ECannonDir direction) {
  cannonDir = direction;
  // The direction is part of the drawings, so both states are registered anew under their old
  // names.
  parts.animator.AddState(STILL, StillClip(look.CannonStill(team, direction)));
  parts.animator.AddState(ATTACK, AttackClip(look.CannonAttackClip(team, direction)), STILL);
}

void BattleFighterView::UpdateHpBar(float hp, float maxHp) {
  if (hpBar) hpBar->SetValue(hp, maxHp);
}

void BattleFighterView::AddSecondHpBar(float hp, float maxHp) {
  if (!secondHpBar) {
    secondHpBar = HPBarManager::Instance().Birth();
    secondHpBar->InitializeCannon(Parameters::Instance().hpBarColor[0], maxHp);
    // Brings the bars in line with the body, so that one added to a hidden fighter does not show.
    SetHPBarVisible(parts.body.IsActive());
  }
  secondHpBar->SetValue(hp, maxHp);
}

void BattleFighterView::Damage(float /*damage*/, float hp, float maxHp) {
  constexpr float SHAKE_SECONDS = 0.5f, MAX_SIDESTEP = 0.3f, FLASH_SECONDS = 0.15f;
  constexpr int SHAKE_VIBRATO = 30;
  UpdateHpBar(hp, maxHp);
  Node& body = parts.body;
  ShakePosition(body, {Parameters::Instance().viewShakeOnDamage, 0, 0}, SHAKE_SECONDS, SHAKE_VIBRATO)
      .OnComplete([=, &body] {
        // Limits where the shake leaves the body: an x of 0.42 becomes 0.3, while a smaller
        // sidestep, such as the one Set gave, is kept.
        body.SetLocalPosition({std::clamp(body.LocalPosition().x, -MAX_SIDESTEP, MAX_SIDESTEP), 0, 0});
      });
  spriteColor->OnDamage();

  SpriteRenderer& flash = parts.flashSprite;
  // Ends the fade of an earlier hit, whose completion would otherwise switch the new flash off too
  // soon.
  KillTweens(flash);
  flash.SetEnabled(true);
  TweenAlpha(flash, 0, FLASH_SECONDS).From(1.0f).SetEase(EEase::inQuad).OnComplete([&flash] {
    flash.SetEnabled(false);
  });
}

void BattleFighterView::Heal(float /*amount*/, float hp, float maxHp) {
  UpdateHpBar(hp, maxHp);
  EffectManager::Instance().BirthBy(EEffect::magicHeal, parts.body);
}

void BattleFighterView::ShowIncreases(const StatIncreases& increases) {
  IncreaseParameterNumberEffectManager::Instance().Birth().Set(increases, parts.crown);
}

void BattleFighterView::ShowMark(EEffect mark, bool pointsLeft) {
  // A mark shown twice replaces its node instead of leaving two. For poison this also resets the
  // tint before the pulse starts.
  HideMark(mark);
  const Handle<Node>& effect = marks[mark] = EffectManager::Instance().BirthBy(mark, parts.body);
  if (effect && pointsLeft) effect->SetLocalAngles({0, 180, 0});
  if (mark == EEffect::poisoned) spriteColor->OnPoisoned();
}

void BattleFighterView::HideMark(EEffect mark) {
  EffectManager::Dismiss(marks[mark]);
  if (mark == EEffect::poisoned) spriteColor->OnDetoxication();
}

void BattleFighterView::OnDeath(EEffect deathEffect) {
  isDead = true;
  SetVisible(false);
  // Born at a world point and not under the body, which has just been switched off and would hide
  // it.
  EffectManager::Instance().BirthAt(deathEffect, parts.body.WorldPosition());
}

void BattleFighterView::LateUpdate() {
  if (fighter) {
    GetNode().SetWorldPosition(fighter->Position());
    // Nothing tells a view that its fighter has halted. Those that never march idle in their walk.
    const bool hasHalted = !isFixed && !fighter->IsMarching() && parts.animator.CurrentState() == WALK;
    // Goes straight to the animator, because the view's own Play would also enable one that is
    // paused.
    if (hasHalted) parts.animator.Play(STILL);
  }
  // The animator drives the main sprite alone, so a lit flash copies the current frame to keep its
  // outline the same.
  if (parts.flashSprite.IsEnabled()) parts.flashSprite.SetSprite(parts.mainSprite.GetSprite());
  UpdateHpBarPosition();
}

void BattleFighterView::UpdateHpBarPosition() const {
  if (!hpBar || !hpBar->GetNode().IsActive()) return;
  Node& bar = hpBar->GetNode();
  // Asked for in the space of the bar's parent, which is the space the bar's local position is
  // given in.
  const Vec2 crown = CanvasPosManager::Instance().GetCanvasPos(*bar.Parent(), parts.crown.WorldPosition());
  bar.SetLocalPosition({crown.x, crown.y + FIRST_BAR_HEIGHT, 0});
  if (secondHpBar) secondHpBar->GetNode().SetLocalPosition({crown.x, crown.y + SECOND_BAR_HEIGHT, 0});
}

// The bars hang under the battle's canvas, so they would outlast this node if they were not
// destroyed here. Clearing the handles lets a later Set bear a new bar.
void BattleFighterView::OnDisable() {
  for (Handle<FighterHpBar>* bar : {&hpBar, &secondHpBar}) {
    if (*bar) (*bar)->GetNode().Destroy();
    *bar = nullptr;
  }
  EffectManager::Dismiss(comboEffect);
}

}  // namespace Chainkeep
