/*
 * Writes five stats and their increases into cells, matching cell index to stat by hand.
 */
#include "collection/cards/fighter_stats_view.h"

#include <fmt/format.h>

#include "data/fighters/fighter_data.h"
#include "platform/ui/label.h"

namespace Chainkeep {

void FighterStatsView::Set(const FighterStats& stats, const FighterStats& increases) {
  // The conversion is a parameter because attack range has its own, which applies to its increase
  // too.
  const auto show = [](const Cell& cell, float value, float increase, auto toWhole) {
    cell.value->SetText(std::to_string(toWhole(value)));
    cell.increase->SetText(increase > 0 ? fmt::format("+{}", toWhole(increase)) : "");
  };
  // Drops the fraction and does not round: 12.9 shows as 12.
  const auto truncate = [](float value) { return static_cast<int>(value); };
  show(cells[0], stats.offence, increases.offence, truncate);
  show(cells[1], stats.hp, increases.hp, truncate);
  show(cells[2], stats.attackSpeed, increases.attackSpeed, truncate);
  show(cells[3], stats.speed, increases.speed, truncate);
  show(cells[4], stats.attackRange, increases.attackRange, FighterData::ConvertAttackRangeForView);
}

}  // namespace Chainkeep
