/*
 * Shows what the player's new level brings, reading the level from the save and the gains from the
 * parameter tables. Enter opens the layer, fills the screen and, until it has been finished once,
 * starts the lesson beside it. The saved level must already be the new one, since each gain is the
 * difference from the entry before. The button closes the layer and emits onExit.
 */
#include "collection/player_level/player_level_up_scene_manager.h"

#include "collection/fighters/level_up_rules.h"
#include "data/parameters/parameters.h"
#include "data/popups/pop_motion.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/timers.h"
#include "platform/ui/label.h"
#include "services/economy/stamina_system.h"
#include "theme/celebration.h"

namespace Chainkeep {
namespace {

/// How long the screen is left to be looked at, before its button or its lesson comes, in seconds.
constexpr float ADMIRE_SECONDS = 1;

/// A table's entries for the level before and for this one.
std::pair<int, int> Step(const LevelParameters::ByPlayerLevel& table, int level) {
  // Tables start with level 1 at index 0, so level 5 reads indices 3 and 4. The level must be at
  // least 2, as level 1 has no entry before it.
  return {table.at(level - 2), table.at(level - 1)};
}

}  // namespace

void PlayerLevelUpSceneManager::Enter() {
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  Show();
  if (!SaveData::Instance().HasTutorialFinished(ETutorial::playerLevelUp)) Spawn(*this, RunTutorial());
}

void PlayerLevelUpSceneManager::Exit() {
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
  onExit.Emit();
}

void PlayerLevelUpSceneManager::Show() {
  const Parameters& parameters = Parameters::Instance();
  const int level = SaveData::Data().PlayerLevel();
  const auto showRow = [level](const StatGainRow& row, const auto& table, float delay) {
    const auto [before, now] = Step(table, level);
    // Given the new value and the gain: from 100 to 120, the row gets 120 and 20.
    row.Set(now, now - before);
    PopIn(row.root).SetDelay(delay);
  };
  showRow(parts.playerHp, parameters.playerHpTable, 0.25f);
  showRow(parts.cannonHp, parameters.playerCannonHpTable, 0.3f);
  showRow(parts.cannonOffence, parameters.playerCannonOffenceTable, 0.35f);
  ShowIncrease(level);

  parts.levelText.SetText(std::to_string(level));
  const Tween pop = TweenScale(parts.levelPanel, 1, POP_SECONDS).From(Vec3(0.3f)).SetEase(EEase::outBack);
  // Tied to the start of the tween, so the confetti waits out the same delay as the badge.
  pop.SetDelay(0.2f).OnStart([this] { BurstConfetti(*parts.levelPanel.Parent(), 60); });
  parts.closeButton.SetActive(false);
  DelayedCall(*this, ADMIRE_SECONDS, [this] {
    parts.closeButton.SetActive(true);
    PopIn(parts.closeButton);
  });

  UpdatePrimeCatLevel();
  StaminaSystem::Refill();  // This saves.
}

// More inherited cards take precedence, so if both have grown only the cards are told. The cat's
// levels count from 0 in the table and from 1 on screen: a step from 1 to 2 reads as 2 and 3.
void PlayerLevelUpSceneManager::ShowIncrease(int level) const {
  const auto [oldCards, newCards] = Step(Parameters::Instance().maxInheritedCardsTable, level);
  const auto [oldCat, newCat] = Step(Parameters::Instance().primeCatLevelTable, level);
  parts.increasePanel.SetActive(oldCards < newCards || oldCat < newCat);
  parts.increseInheritedCardsText.SetText(oldCards < newCards
                                              ? GetTextWith("carrying_on_num_increase", oldCards, newCards)
                                              : GetTextWith("prime_cat_level_up", oldCat + 1, newCat + 1));
  PopIn(parts.increasePanel).SetDelay(0.4f);
}

Task<> PlayerLevelUpSceneManager::RunTutorial() {
  // The same wait as the close button's, so the gains can be seen before the overlay comes.
  co_await DelayReal(ADMIRE_SECONDS);
  auto& overlay = TutorialSceneManager::Instance();
  for (const char* message : {"tutorial_player_level0", "tutorial_player_level1"}) {
    // Clear of the gains that it talks about.
    overlay.Show(message, {}, ETutorialMessagePos::Foot);
    overlay.SetInstructorPos(2);
    overlay.Enter(false);
    co_await overlay.OnTap();
  }
  // The overlay is a shared instance, so the instructor's place is put back for its next user.
  overlay.SetInstructorPos(0);
  overlay.Exit();
  // Marked only after both messages are tapped, so a lesson cut short comes again at the next
  // level up.
  SaveData::Instance().SetTutorialFinished(ETutorial::playerLevelUp);
}

}  // namespace Chainkeep
