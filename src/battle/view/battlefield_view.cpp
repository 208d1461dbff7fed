/*
 * Connects the built battlefield to a battle. Attach registers this object as the battle's view
 * and subscribes to its events, which then drive the flags, wave display, fortresses and bars. In
 * the other direction the battle asks for fighter and attack views and for effects through the
 * methods at the end. The callbacks hold the battle and its leaders by reference, so these have to
 * live as long as this component listens.
 */
#include "battle/view/battlefield_view.h"

#include "battle/engine/battle.h"
#include "battle/view/effects/effect_manager.h"
#include "battle/view/fields/battle_status_flag.h"
#include "battle/view/fields/chant_place_view.h"
#include "battle/view/fields/fortress_animator.h"
#include "battle/view/fighters/attack_obj_view.h"
#include "battle/view/fighters/battle_fighter_view.h"
#include "battle/view/hud/fighter_hp_bar.h"
#include "battle/view/hud/ui_effect_manager.h"
#include "battle/view/hud/wave_view.h"
#include "framework/core/component_extentions.h"
#include "framework/sound/bgm_fades.h"
#include "platform/core/timers.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {

void BattlefieldView::Attach(Battle& battle) {
  battle.SetView({*this, *this});
  AttachSide(battle.Player());
  AttachSide(battle.Enemy());
  battle.Territory().ObserveDominantChanged().Subscribe(
      *this, [this](LaneTerritory::Shares shares) { flags->UpdatePossessionSide(shares); });
  battle.Begun().Subscribe(*this, [this, &battle] { MountBallistas(battle); });
  battle.Finished().Subscribe(*this, [this] { waveView->HideBanner(); });
  battle.Prepared().Subscribe(*this, [this, &battle] {
    flags->ResetFlags();
    waveView->Reset();
    // A battle without waves returns null here, and the display stays as the reset left it.
    if (WavesAI* waves = battle.Waves()) waveView->Apply(*waves, battle.Clock());
  });
}

// Goes once through the fighters present when the battle begins, so a ballista added later is not
// mounted. Views of another class are passed over.
void BattlefieldView::MountBallistas(Battle& battle) {
  for (const auto& fighter : battle.FighterManager().Fighters()) {
    auto* view = dynamic_cast<BattleFighterView*>(&fighter->View());
    if (!view || fighter->Kind() != EFighterKind::ballista0) continue;
    const FortressAnimator& fortress = *SideOf(fighter->GetTeam()).fortress;
    view->MainSprite().sortingOrder = fortress.GetNode().Require<FortressRenderer>().sortingOrder + 1;
    // The side of the wall is the sign of x: -2.5 gives -1, while 2.5 and 0 give 1.
    const float side = std::copysign(1.0f, fighter->Position().x);
    // Follows the top of the wall, so the ballista moves with its fortress. The subscription ends
    // with the view, but the fortress is held by reference and must outlive it.
    Watch([&fortress, side] { return fortress.WallTop(side); }).Subscribe(*view, [view](Vec3 wall) {
      view->SetMainSpritePos(wall);
    });
  }
}

// The callbacks run long after this returns. They may refer to the side because it is stored in
// this component and not copied here.
void BattlefieldView::AttachSide(BattleLeader& leader) {
  const Side& side = SideOf(leader.GetTeam());
  for (const auto& place : side.places) place->Show(leader.GetBattle());
  leader.Initialized().Subscribe(*this, [&] { side.fortress->Initialize(leader.GetHP(), leader.MaxHP()); });
  leader.HpChanged().Subscribe(*this, [&](float hp) {
    // The maximum is read anew at each change, so the bar is right even if it has been raised
    // since the start.
    side.hpBar->SetHP(hp, leader.MaxHP());
    side.fortress->OnChangeHp(hp);
  });
  leader.Fallen().Subscribe(*this, [&side, &leader] {
    // The player's is raised and brought along the line of sight, in front of the fortress. Moved up the
    // field by 2.6 as well, the enemy's would leave the top of the screen, so it stays on its fortress.
    const Vec3 offset = leader.IsPlayerSide() ? Vec3(0, 1, -1.8f) : Vec3(0);
    EffectManager::Instance().BirthAt(EEffect::fortBroken, side.fortress->GetNode().WorldPosition() + offset);
    Tova::FadeOutBgm(0.5f);
  });
}

Handle<IFighterView> BattlefieldView::CreateFighterView(BattleFighter& fighter) {
  auto& view = BattleFighterView::Create(*units, EnumName(fighter.Kind()));
  view.Follow(fighter);
  return {view, view};
}

Handle<IAttackObjView> BattlefieldView::CreateAttackObjView(AttackObj& obj) {
  auto& view = units->AddChild("Attack").Add<AttackObjView>(obj);
  return {view, view};
}

void BattlefieldView::PlaySe(std::string_view name) { Tova::PlaySe(std::string(name)); }

void BattlefieldView::BirthSummonEffect(Vec3 pos, int combo) {
  EffectManager::Instance().BirthSummonEffect(pos, combo);
}

void BattlefieldView::PlayManaPod(Vec3 from, ETeam receiver) {
  const UIEffectManager& effects = UIEffectManager::Instance();
  UIEffectComponent& pod = effects.Birth(UIEffect::manaPod, from);
  // The pod appears, flies to its receiver's bar and fades, one after the other. Its node is
  // destroyed at the very end, because each step still needs it; nothing else here removes it.
  pod.PlayBirth()
      .Append(effects.ToChantBar(pod.GetNode(), receiver))
      .Append(pod.PlayDead())
      .OnComplete([&pod] { pod.GetNode().Destroy(); });
}

}  // namespace Chainkeep
