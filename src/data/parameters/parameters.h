#pragma once

#include <chrono>
#include <memory>
#include <span>

#include "data/parameters/battle_parameters.h"
#include "data/parameters/progress_parameters.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class FighterData;

/// A value that differs between the developers' build and the players'.
struct ParamInt {
  int Value() const;

  int debug = 0;
  int release = 0;
};

/// The one table of tuning values, from content/tables/parameters.json and the level sheets beside it. The
/// defaults in its groups hold only for what the content leaves unset.
struct Parameters : Tova::SingletonDataAsset<Parameters>,
                    TableParameters,
                    EnemyParameters,
                    CombatParameters,
                    BattleViewParameters,
                    CardParameters,
                    RewardParameters,
                    TutorialParameters,
                    HomeParameters,
                    LevelParameters {
  static constexpr std::string_view TABLE_NAME = "parameters";
  /// Day 0 of the day index, by the clock in Japan.
  static constexpr std::chrono::local_days BASE_TIME{std::chrono::year(2021) / 1 / 1};
  /// The preference whose days the developers' build adds to the day index.
  static constexpr std::string_view DEBUG_DATE_OFFSET_KEY = "DEBUG_DATE_OFFSET";

  static Parameters Load();

  /// The day index, by the server's clock: it stamps the store's lineup, the daily quests and the tower.
  static int DateTimeNowInt();
  static bool IsEnableSynthesis(std::span<const std::shared_ptr<FighterData>> cards);
  static bool IsEnableDeleteCard(std::span<const std::shared_ptr<FighterData>> cards);

  int GetNumCarryOnCards(int playerLevel) const { return maxInheritedCardsTable.at(playerLevel - 1); }
  const std::string& GetPropertyIcon(EUserProperty property) const { return propertyIcons.at(property); }
  /// Gold for one diamond, at the rate of the smallest pack.
  float GemGoldRate() const;
};
CHAINKEEP_DERIVED_RECORD(Parameters, (TableParameters, EnemyParameters, CombatParameters,
                                      BattleViewParameters, CardParameters, RewardParameters,
                                      TutorialParameters, HomeParameters, LevelParameters))

}  // namespace Chainkeep
