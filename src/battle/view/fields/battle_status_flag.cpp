/*
 * Turns the shares of the ground into flag owners and keeps the flags waving while the named layer
 * is open. Entering the layer resets the rows and starts a timer that flips each flag between two
 * sprites; leaving it stops the timer. Territory updates touch just the middle rows, while the
 * rows at the fortresses get their owners in ResetFlags.
 */
#include "battle/view/fields/battle_status_flag.h"

#include "framework/layers/layer_manager.h"
#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {

void BattleStatusFlag::SetPossessionSide(PossessionSide side) {
  constexpr float PLANT_SECONDS = 0.35f;
  // Stores the new side and compares the old one in one step, so repeated updates with the same
  // side do not replay the planting.
  if (std::exchange(possessionSide, side) == side) return;
  UpdateSprite();
  // Finishes a planting still under way, because the next tween takes the present height as its
  // goal and would otherwise leave the flag short.
  KillTweens(GetNode(), true);
  TweenScale(GetNode(), EAxis::y, 0, PLANT_SECONDS).From().SetEase(EEase::outBack);
}

void BattleStatusFlag::ChangeSprite() {
  // Flips even while no sprite is shown, so a flag planted later waves in step with the rest.
  spriteIndex = 1 - spriteIndex;
  UpdateSprite();
}

void BattleStatusFlag::UpdateSprite() {
  if (possessionSide == PossessionSide::None) return renderer.SetSprite({});
  const char* owner = possessionSide == PossessionSide::Home ? "player" : "enemy";
  renderer.SetSprite(Sprite::Find(fmt::format("battle/flag_{}{}", owner, spriteIndex)));
}

void BattleStatusFlagManager::Awake() {
  const auto isMine = [this](const std::string& name) { return name == layerName; };
  const auto& layers = Tova::LayerManager::Instance();
  layers.OnEnterLayer().Where(isMine).Subscribe(*this, [this] { StartAnimation(); });
  layers.OnExitLayer().Where(isMine).Subscribe(*this, [this] { EndAnimation(); });
}

auto BattleStatusFlagManager::GetPossessionSide(ERow row, LaneTerritory::Shares shares) -> PossessionSide {
  // The rows stand at quarters of the way: front 0.25, center 0.5, rear 0.75. With shares of 0.5
  // for the player and 0.25 for the enemy, front and center are Home and rear is Away. The player
  // is tested first and so wins a row that both reach.
  const float fromHome = static_cast<float>(row) / static_cast<float>(away);
  if (shares.player >= fromHome) return PossessionSide::Home;
  return shares.enemy >= 1 - fromHome ? PossessionSide::Away : PossessionSide::None;
}

void BattleStatusFlagManager::UpdatePossessionSide(LaneTerritory::Shares shares) {
  for (const ERow row : {front, center, rear}) SetRow(row, GetPossessionSide(row, shares));
}

void BattleStatusFlagManager::ResetFlags() {
  SetRow(home, PossessionSide::Home);
  SetRow(away, PossessionSide::Away);
  UpdatePossessionSide({});
}

void BattleStatusFlagManager::StartAnimation() {
  constexpr float WAVING_INTERVAL_SECONDS = 0.8f;
  Log::Info("Start animation");
  ResetFlags();
  waving.Dispose();
  waving = Interval(WAVING_INTERVAL_SECONDS).Subscribe(*this, [this] {
    for (const auto& flag : flags | std::views::join) flag->ChangeSprite();
  });
}

void BattleStatusFlagManager::EndAnimation() {
  Log::Info("End animation");
  waving.Dispose();
}

void BattleStatusFlagManager::SetRow(ERow row, PossessionSide side) {
  for (const auto& flag : flags[row]) flag->SetPossessionSide(side);
}

}  // namespace Chainkeep
