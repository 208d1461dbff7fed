/*
 * Keeps the level and experience shown on screen apart from the saved total, so that a gain can be
 * played as the step from one to the other. A gain sends particles from the card to the badge,
 * then a coroutine works out level and remainder from the total and counts the bar up. ShowExp
 * reads the level that ShowLevel stored, so a change of level goes through ShowLevel first.
 * Invalidate skips the animation and sets both directly.
 */
#include "collection/player_level/player_level_view.h"

#include <fmt/format.h>

#include "collection/player_level/player_level_up_scene_manager.h"
#include "data/progress/exp_utility.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "platform/core/random.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/fill_bar.h"

namespace Chainkeep {
namespace {

// In seconds.
constexpr float PARTICLE_INTERVAL = 0.04f, PARTICLE_REST = 0.6f, PARTICLE_FLIGHT = 0.55f, ALL_LANDED = 1.5f;
constexpr float COUNT_SECONDS = 0.25f, PAUSE_AT_NEW_LEVEL = 0.1f;

}  // namespace

void PlayerLevelView::Invalidate() { SetPlayerLevel(SaveData::Data().TotalExp()); }

void PlayerLevelView::SetPlayerLevel(int totalExp) {
  const auto [level, exp] = ExpUtility::CalculatePlayerLevel(totalExp);
  ShowLevel(level);
  ShowExp(exp);
}

void PlayerLevelView::IncreasingExp(Vec2 cardWorldPosition, Callback callback) {
  const int totalExp = SaveData::Data().TotalExp();
  // The start point is converted because the particles live under particleRoot. The total is read
  // before the flight, but the shown level is checked only when the delay is over.
  ExpressIncreasingExp(parts.particleRoot.ToLocal({cardWorldPosition, 0}), [this, totalExp, callback] {
    if (playerLevel < MAX_PLAYER_LEVEL) Spawn(*this, UpdatePlayerLevel(totalExp, callback));
  });
}

void PlayerLevelView::ExpressIncreasingExp(Vec2 fromPosition, Callback callback) {
  for (int i = 0; i < ParticleCount; ++i) {
    DelayedCall(*this, PARTICLE_INTERVAL * static_cast<float>(i),
                [this, fromPosition] { BirthParticle(fromPosition); });
  }
  DelayedCall(*this, ALL_LANDED, std::move(callback));
}

void PlayerLevelView::BirthParticle(Vec2 fromPosition) {
  const float angle = glm::radians(static_cast<float>(Random::Looks().Next(0, 360)));
  const auto radius = static_cast<float>(Random::Looks().Next(1, ParticleRadius));
  Node& particle = parts.particleRoot.Instantiate("Particle", parts.particleObject);
  particle.SetAnchoredPosition(fromPosition + Vec2(std::cos(angle), std::sin(angle)) * radius);

  TweenScale(particle, 1, 0.2f).From(Vec3(0)).SetEase(EEase::outBack);
  const Tween twinkle = TweenScale(particle, EAxis::x, 0, 0.05f).SetDelay(PARTICLE_REST);
  twinkle.SetEase(EEase::outSine).SetLoops(LOOP_FOREVER, ELoop::yoyo);
  const Tween flight = TweenAnchoredMove(particle, Vec2(0), PARTICLE_FLIGHT).SetDelay(PARTICLE_REST);
  flight.SetEase(EEase::inQuad).OnComplete([this, &particle] {
    Tova::PlaySe("exp0");
    Bump(1.2f);
    particle.Destroy();
  });
}

Task<> PlayerLevelView::UpdatePlayerLevel(int totalExp, Callback callback) {
  const auto [newLevel, remainedExp] = ExpUtility::CalculatePlayerLevel(totalExp);
  if (newLevel > playerLevel) {
    // Fills the bar to the end of the old level before the number changes. However many levels the
    // gain spans, this happens once, and the text then jumps straight to the new level.
    co_await CountExp(ExpUtility::GetNextLevelExp(playerLevel), COUNT_SECONDS);
    ShowLevel(newLevel);
    // Also resets currentExp, from which the next CountExp starts; otherwise the bar would run on
    // from the old level's full value.
    ShowExp(0);
    Bump(1.6f);
    co_await CountExp(remainedExp, newLevel < MAX_PLAYER_LEVEL ? COUNT_SECONDS : 0)
        .SetDelay(PAUSE_AT_NEW_LEVEL);
    Tova::PlaySe("levelup");
    PlayerLevelUpSceneManager::Instance().Enter();
  } else {
    // Not awaited, so the callback runs as the count begins. On a new level it waits for both
    // counts and runs after Enter.
    CountExp(remainedExp, COUNT_SECONDS);
  }
  if (callback) callback();
}

Tween PlayerLevelView::CountExp(int to, float seconds) {
  return TweenValue<float>(*this, currentExp, to, seconds,
                           [this](float exp) { ShowExp(static_cast<int>(std::lround(exp))); });
}

void PlayerLevelView::ShowLevel(int level) {
  playerLevel = level;
  parts.playerLevelText.SetText(std::to_string(level));
}

void PlayerLevelView::ShowExp(int exp) {
  currentExp = exp;
  if (playerLevel == MAX_PLAYER_LEVEL) {
    parts.playerExpText.SetText("MAX");
    parts.playerExpBar.SetValue(1);
  } else {
    const int need = ExpUtility::GetNextLevelExp(playerLevel);
    parts.playerExpText.SetText(fmt::format("{}/{}", exp, need));
    parts.playerExpBar.SetValue(static_cast<float>(exp), static_cast<float>(need));
  }
}

void PlayerLevelView::Bump(float scale) const {
  // Particles are born 0.04 s apart and a bump takes 0.2 s, so a bump still running is stopped
  // before the next one starts from its larger scale.
  KillTweens(parts.badge);
  TweenScale(parts.badge, 1, 0.2f).From(Vec3(scale));
}

}  // namespace Chainkeep
