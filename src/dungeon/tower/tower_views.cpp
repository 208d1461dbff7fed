/*
 * Turns tower ranks, scores and day results into texts, sprites and movement. Ranks arrive counted
 * from 0 and are written counted from 1. The result pop-up opens on the old rank; if the rank has
 * changed, a coroutine swaps the emblem a moment later, while the texts already tell the whole
 * outcome.
 */
#include "dungeon/tower/tower_views.h"

#include "data/popups/pop_motion.h"
#include "data/popups/pop_up_window.h"
#include "data/text/tag_processor.h"
#include "framework/core/component_extentions.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

constexpr int RANKS_PER_EMBLEM = 5;
constexpr float GLIDE_SECONDS = 0.7f;
constexpr float OLD_EMBLEM_SECONDS = 0.7f;

std::string RankText(int rank) { return GetTextWith("league_everyones_tower", rank + 1); }

void ShowReward(Label& label, int amount) {
  label.SetText(fmt::format("×{}", amount));
  label.GetNode().Parent()->SetActive(amount != 0);
}

}  // namespace

std::string LeagueText(int rank) {
  return RankText(rank) + (rank == MAX_EVERYONES_TOWER_RANK - 1 ? " MAX" : "");
}

void RankEmblem::Set(int rank) {
  // Integer division puts five ranks on one shield: ranks 0 to 4 use emblem0, while rank 7 uses
  // emblem1 and shows the number 8.
  shield.SetSprite(fmt::format("tower/emblem{}", rank / RANKS_PER_EMBLEM));
  number.SetText(std::to_string(rank + 1));
}

void EveryonesTowerRankUpConditionView::Set(const EveryonesTowerRankUpCondition& condition) {
  // Counts only the conditions that are shown, so a skipped one leaves no gap between the lines.
  // More non-zero conditions than lines would make `at` throw.
  size_t filled = 0;
  for (const auto [amount, floor] : condition.conditions | std::views::reverse) {
    if (amount == 0) continue;
    const auto& [arrow, text] = lines.at(filled++);
    arrow.SetSprite(amount > 0 ? "tower/rise" : "tower/fall");
    text.SetText(
        GetTextWith(amount > 0 ? "rank_up_condition" : "rank_down_condition", floor, std::abs(amount)));
  }
  for (size_t i = 0; i < lines.size(); ++i) lines[i].text.GetNode().Parent()->SetActive(i < filled);
}

void EveryonesTowerScorePointer::Set(int score) {
  // Score 0 gives 0 and MAX_EVERYONES_TOWER_FLOOR - 1 gives 1; anything beyond is held at the top.
  // The cast keeps the division from being cut to a whole number.
  const float height = Clamp01(static_cast<float>(score) / (MAX_EVERYONES_TOWER_FLOOR - 1));
  // An earlier glide must end first, or two tweens would move the same node.
  KillTweens(GetNode());
  TweenAnchoredMove(GetNode(), minLocation + (maxLocation - minLocation) * height, GLIDE_SECONDS)
      .SetEase(EEase::inOutQuad);
  scoreText.SetText(GetTextWith("reach_floor", score));
}

void EveryonesTowerRankUpPopUp::Show(const TowerDayResult& result) {
  const auto& [best, prevRank, nextRank, reward] = result;
  const bool isKept = nextRank == prevRank, isRise = nextRank > prevRank;
  parts.reachText.SetText(GetTextWith("everyones_tower_rankup_reach", best));
  parts.rankUpLabel.SetText(Tova::GetText(isKept ? "rank_keep" : isRise ? "rank_up" : "rank_down"));
  parts.rankText.SetText(LeagueText(prevRank) + (isKept ? "" : "→" + RankText(nextRank)));
  ShowReward(parts.numCoinsText, reward.numGolds);
  ShowReward(parts.numDiamondsText, reward.numDiamonds);
  // Kept for OnClick, which picks its sound long after `result` may be gone.
  hasReward = reward.numGolds > 0 || reward.numDiamonds > 0;

  parts.emblem.Set(prevRank);
  parts.rays.SetActive(isRise);
  parts.window.Show();
  if (!isKept) Spawn(*this, ChangeEmblem(nextRank, isRise));
}

Task<> EveryonesTowerRankUpPopUp::ChangeEmblem(int rank, bool isRise) {
  Node& emblem = parts.emblem.GetNode();
  co_await Delay(OLD_EMBLEM_SECONDS);
  co_await PopOut(emblem);
  // Comes after PopOut has been awaited, so the new rank never replaces the old one in full view.
  parts.emblem.Set(rank);
  Tova::PlaySe(isRise ? "levelup" : "return");
  PopIn(emblem);
}

void EveryonesTowerRankUpPopUp::OnClick() {
  // Clicks on a window that is already hiding are dropped; otherwise a second click would emit
  // onClose again.
  if (parts.window.IsHiding()) return;
  Tova::PlaySe(hasReward ? "moneyIncrease" : "click");
  parts.window.Hide();
  onClose.Emit();
}

}  // namespace Chainkeep
