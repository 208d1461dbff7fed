/*
 * Prepares the borrowed battle screen for simulated battles, and quits the program once an error
 * has been logged.
 */
#include "devtools/simulators/battle_simulator.h"

#include "battle/table/play/table_cards_manager.h"
#include "devtools/scene_setup.h"
#include "framework/sound/sound_manager.h"
#include "platform/core/device.h"

namespace Chainkeep {

void BattleSimulator::PrepareStage() {
  InitTexts();
  Tova::SoundVolume& volume = Tova::SoundManager::Instance().Volume();
  volume.se = volume.bgm = 0;
  if (Service<DeveloperOptions>().isUnattended) battle.SetView({});
}

void BattleSimulator::ResetStage(BattleSetup setup) {
  battle.Reset(std::move(setup));
  TableCardsManager& cards = screen.GetParts().table.cards;
  cards.Clear();
  // The setup has been moved away by now, so the deck is read back from the battle.
  cards.SetDeck(battle.Player().Status().deck);
}

// The log capture only raises the flag, and the quitting waits for this update.
void QuitOnError::LateUpdate() {
  if (!hasSeenError) return;
  Service<DeveloperOptions>().hasFailed = true;
  Service<Device>().Quit();
}

}  // namespace Chainkeep
