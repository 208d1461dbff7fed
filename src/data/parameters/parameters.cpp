/*
 * Answers questions that rest on the tuning table, the build type or the server's clock: the
 * current day index, whether a deck can spare cards, and the price of gold.
 */
#include "data/parameters/parameters.h"

#include "data/fighters/fighter_data.h"
#include "data/time/server_clock.h"
#include "framework/core/config.h"
#include "framework/core/table.h"
#include "platform/storage/preferences.h"

namespace Chainkeep {

int ParamInt::Value() const { return Tova::Config::IsDebugBuild() ? debug : release; }

Parameters Parameters::Load() { return Tova::LoadTable<Parameters>(); }

int Parameters::DateTimeNowInt() {
  using std::chrono::days;
  const days offset(Tova::Config::IsDebugBuild() ? Service<Preferences>().GetInt(DEBUG_DATE_OFFSET_KEY) : 0);
  // The cast drops the part of a day: noon on 3 January 2021 is 2.5 days after BASE_TIME and gives
  // 2.
  return static_cast<int>(
      duration_cast<days>(ServerClock::Instance().JapanNow() - BASE_TIME + offset).count());
}

bool Parameters::IsEnableSynthesis(std::span<const CardPtr> cards) {
  const auto isMaterial = [](const CardPtr& card) { return card->kind != EFighterKind::crownCat; };
  // At least two cards other than crownCat are needed.
  return IsEnableDeleteCard(cards) && std::ranges::count_if(cards, isMaterial) > 1;
}

// Strictly more, so that MIN_DECK_CARDS remain after one card is gone.
bool Parameters::IsEnableDeleteCard(std::span<const CardPtr> cards) { return cards.size() > MIN_DECK_CARDS; }

float Parameters::GemGoldRate() const {
  const StoreGoldData& pack = storeGoldDatas.at(0);
  return static_cast<float>(pack.numGolds) / static_cast<float>(pack.priceDiamonds);
}

}  // namespace Chainkeep
