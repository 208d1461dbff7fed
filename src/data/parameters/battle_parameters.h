#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/kinds/effect_kind.h"
#include "platform/core/math.h"
#include "platform/storage/record.h"

// The groups of Parameters that battles read. Times are in seconds and distances in world units.
namespace Chainkeep {

/// The hand, the lanes and mana.
struct TableParameters {
  int numCardInReadyField = 3;
  int needManaContinuousNumber = 1;
  int needManaUncontinuousNumber = 2;
  int resetDeckMana = 4;
  float chantBarWaitDurationPerMana = 6;
  float chantBarPauseDuration = 1;
  float deathRecoverMana = 0.2f;
  bool enableManaRecoverOnDeath = false;
  float allCardPlayBonusDuration = 20;
  float allCardPlayBonusSpeedRate = 2;
  int numBattleLine = 3;
  bool randomSummonLine = false;
  bool enableDominantDomain = false;
};
CHAINKEEP_RECORD(TableParameters, numCardInReadyField, needManaContinuousNumber, needManaUncontinuousNumber,
                 resetDeckMana, chantBarWaitDurationPerMana, chantBarPauseDuration, deathRecoverMana,
                 enableManaRecoverOnDeath, allCardPlayBonusDuration, allCardPlayBonusSpeedRate, numBattleLine,
                 randomSummonLine, enableDominantDomain)

/// The ebb and flow of the simple enemy's chance to summon.
struct AIPeriodInfo {
  float period = 12;
  float chantRateMax = 0.9f;
  float chantRateMin = 0.1f;
};
CHAINKEEP_RECORD(AIPeriodInfo, period, chantRateMax, chantRateMin)

struct WavesAIParams {
  float secondsBetweenFighters = 3;
  float secondsBetweenWaves = 30;
};
CHAINKEEP_RECORD(WavesAIParams, secondsBetweenFighters, secondsBetweenWaves)

/// The pace of summons.
struct EnemyParameters {
  float enemyChantDuration = 4;
  float chantBarSpeedUpRate = 1.5f;
  bool aiIsPeriodic = true;
  AIPeriodInfo aiPeriodInfo;
  WavesAIParams wavesAIParams;
  float sallyWaitTime = 2;  ///< Between two fighters leaving one side's queue.
};
CHAINKEEP_RECORD(EnemyParameters, enemyChantDuration, chantBarSpeedUpRate, aiIsPeriodic, aiPeriodInfo,
                 wavesAIParams, sallyWaitTime)

/// From a combo of `combo` on, a summon gains `bufRate` times its offence.
struct ComboBuf {
  int combo = 0;
  float bufRate = 0;
  EEffect effect = EEffect::none;
  Color effectColor;
};
CHAINKEEP_RECORD(ComboBuf, combo, bufRate, effect, effectColor)

/// Hits, statuses and combo boosts.
struct CombatParameters {
  float criticalRate = 0.1f;
  float criticalDamageScale = 0.2f;
  float bashDistance = 0.5f;
  float speedScale = 0.0011f;    ///< World units a second for each point of a card's speed.
  float baseAttackDuration = 1;  ///< Of one attack at BASE_ATTACK_SPEED.
  float freezeTime = 2;
  float paralyseSeconds = 1;
  float poizenAttenuationRate = 0.9f;
  float fullComboOffenceRatio = 0.5f;  ///< Of the side's cannon offence, for each bullet.
  std::vector<ComboBuf> comboBufs;     ///< By combo level - 1.
  bool enableStandardComboBuf = false;
  bool enableComboEffect = false;
};
CHAINKEEP_RECORD(CombatParameters, criticalRate, criticalDamageScale, bashDistance, speedScale,
                 baseAttackDuration, freezeTime, paralyseSeconds, poizenAttenuationRate,
                 fullComboOffenceRatio, comboBufs, enableStandardComboBuf, enableComboEffect)

/// How fighters and lanes look.
struct BattleViewParameters {
  float fighterViewFluctuation = 0.05f;
  float viewShakeOnDamage = 0.15f;
  Color viewBlinkColorOnDamage{1, 0, 1, 1};
  float viewBlinkSeconds = 0.5f;
  Color viewColorOnPoisoned{0.5f, 0, 0.7f, 1};
  float viewBlinkSecondsOnPoisoned = 0.67f;
  bool enableHpBar = false;
  std::array<Color, 3> hpBarColor;            ///< By ETeam.
  std::array<Color, 2> shallowDominantColor;  ///< The player's, then the enemy's.
  std::array<Color, 2> deepDominantColor;
  float effectOffset = -0.1f;                        ///< Along the camera's forward axis.
  std::array<std::string, 5> fighterParameterIcons;  ///< Offence, hit points, speed, attack speed, range.
};
CHAINKEEP_RECORD(BattleViewParameters, fighterViewFluctuation, viewShakeOnDamage, viewBlinkColorOnDamage,
                 viewBlinkSeconds, viewColorOnPoisoned, viewBlinkSecondsOnPoisoned, enableHpBar, hpBarColor,
                 shallowDominantColor, deepDominantColor, effectOffset, fighterParameterIcons)

}  // namespace Chainkeep
