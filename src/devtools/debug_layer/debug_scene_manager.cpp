/*
 * Acts on the running game for the developers: it ends battles, edits the save record, shifts the
 * date and drives the capture screen. Start shows the stored day offset and hooks up the dropdown
 * and the dungeon slider. The build check sits in the actions themselves or in what they go
 * through, such as EndBattle and Give. Gifts and the generated collection change the record in
 * memory and then ask those screens that exist to refresh. Ending a battle from here, like making
 * or loading a backup, also closes the layer.
 */
#include "devtools/debug_layer/debug_scene_manager.h"

#include <numeric>

#include "battle/screen/battle_scene_manager.h"
#include "battle/screen/capture_screen.h"
#include "collection/fighters/fighter_info_scene_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/debug_parameters.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/tower/random_deck_creator.h"
#include "framework/layers/layer_manager.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/world/world_scene_manager.h"
#include "platform/core/device.h"
#include "platform/storage/preferences.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"

namespace Chainkeep {
namespace {

constexpr int GIFT_DIAMONDS = 2500, GIFT_GOLDS = 100000, GIFT_TICKETS = 5000;

bool IsDebugBuild() { return Service<Device>().isDebugBuild; }

// Choice 0 switches the forcing off and leaves the last type as it was, 1 forces elite rooms, and
// any other value boss rooms.
void ForceRooms(int choice) {
  DebugParameters& debug = DebugParameters::Instance();
  debug.debugStage = choice != 0;
  if (debug.debugStage) debug.debugStageType = choice == 1 ? EStageType::elite : EStageType::boss;
}

// Adds the amount as free currency, then has the mode bar redraw its figures. With no bar on
// screen the amount is still added.
void Give(PayableProperty& currency, int amount) {
  if (!IsDebugBuild()) return;
  currency.AddFree(amount);
  if (auto* bar = ModeSelectOverlaySceneManager::FindInstance()) bar->InvalidatePropertyTexts(true);
}

std::string DateCaption(int days) { return fmt::format("日数すすめる : {}days", days); }

}  // namespace

void DebugSceneManager::Start() {
  const int days = Service<Preferences>().GetInt(Parameters::DEBUG_DATE_OFFSET_KEY);
  // The inverse of UpdateDebugDate: the slider runs from 0 to 1, so a stored offset of 25 days
  // puts it at 0.25.
  parts.debugDateSlider.SetValueSilently(static_cast<float>(days) / MAX_DAYS);
  parts.debugDateText.SetText(DateCaption(days));
  if (IsDebugBuild()) parts.dropdown.Changed().Subscribe(*this, ForceRooms);
  parts.virtualDungeonLevelDataSlider.Changed().Subscribe(*this, [this](float dungeon) {
    parts.virtualDungeonText.SetText(std::to_string(static_cast<int>(dungeon)));
  });
}

void DebugSceneManager::Enter() {
  auto& layers = Tova::LayerManager::Instance();
  // The test for an active layer keeps a second call from entering it twice.
  if (IsDebugBuild() && !layers.IsContainInActives(LAYER_NAME)) layers.Enter(LAYER_NAME);
}

// Needs no build check: it leaves only a layer that is active, so the actions that end with it may
// call it whether or not the layer is open.
void DebugSceneManager::Exit() {
  auto& layers = Tova::LayerManager::Instance();
  if (layers.IsContainInActives(LAYER_NAME)) layers.Exit(LAYER_NAME);
}

void DebugSceneManager::UpdateDebugDate() {
  if (!IsDebugBuild()) return;
  // The cast drops the fraction, so the offset is in whole days: a slider at 0.256 gives 25.
  const int days = static_cast<int>(parts.debugDateSlider.Value() * MAX_DAYS);
  parts.debugDateText.SetText(DateCaption(days));
  Service<Preferences>().SetInt(Parameters::DEBUG_DATE_OFFSET_KEY, days);
}

void DebugSceneManager::DebugEveryonesTowerUpdate() {
  if (!IsDebugBuild()) return;
  EveryonesTowerStatus& tower = SaveData::Data().EveryonesTowerStatus();
  // Both dates get the same value, one less than the present one, so that both lie before now.
  tower.updateDate = tower.stageDataDate = Parameters::DateTimeNowInt() - 1;
}

void DebugSceneManager::DeleteSaveData() {
  if (!IsDebugBuild()) return;
  SaveData::DeleteAllData();
  // Quitting saves, which would bring the live record straight back.
  const auto nowhere = std::make_shared<MemoryFiles>();
  // The stores are switched only after the deletion, which has to reach the real files. Both share
  // one object in memory, and their shared ownership keeps it alive for what is written after this
  // method has returned.
  Service<SaveFileStore>().Open(nowhere);
  Service<Preferences>().Open(nowhere);
  Service<Device>().Quit();
}

void DebugSceneManager::SaveBackUp() {
  if (!IsDebugBuild()) return;
  SaveData::Instance().SaveBackup();
  Exit();
}

void DebugSceneManager::LoadBackUp() {
  if (!IsDebugBuild()) return;
  SaveData::Instance().LoadBackUp();
  Exit();
}

// Returns true only once the battle has been told to end. WinTower relies on this to leave the run
// alone when there was nothing to win.
bool DebugSceneManager::EndBattle(bool isPlayerLose) {
  BattleSceneManager* screen = BattleSceneManager::FindInstance();
  if (!IsDebugBuild() || !screen || !screen->GetBattle().IsRunning()) return false;
  screen->LoseImmediatelyForDebug(isPlayerLose);
  Exit();
  return true;
}

void DebugSceneManager::WinTower() {
  DungeonManager* run = DungeonManager::FindInstance();
  // EndBattle comes last because it is the test that acts: without a run the battle must go on
  // untouched.
  if (!run || !run->HasRun() || !EndBattle(false)) return;
  // Floors count from zero, so in a dungeon of 10 floors the last one is 9.
  run->SetFloor(run->CurrDungeon().TotalFloor() - 1);
  run->SetRoomIndex(CENTER_ROOM_INDEX);  // The boss's: the screens that follow ask which room was won.
}

void DebugSceneManager::DumpStageInfos() {
  const DungeonManager* run = DungeonManager::FindInstance();
  if (IsDebugBuild() && run && run->HasRun()) run->DumpStageInfos();
}

void DebugSceneManager::AllCardsFirstLevel() {
  if (!IsDebugBuild()) return;
  for (FighterLevelData& fighter : SaveData::Data().FighterLevelDatas()) {
    // Records whose kind the database does not know keep their level.
    if (FighterDatabase::Instance().Find(fighter.kind)) fighter.SetFirstLevelForDebug();
  }
}

void DebugSceneManager::AddDiamonds() { Give(SaveData::Data().Diamonds(), GIFT_DIAMONDS); }

void DebugSceneManager::AddGolds() { Give(SaveData::Data().Golds(), GIFT_GOLDS); }

void DebugSceneManager::AddNumTickets() {
  // Tickets are added with a plain += and not through AddFree, so this does not use Give. It
  // therefore makes the build check itself, and it refreshes the home screen instead of the bar.
  if (!IsDebugBuild()) return;
  SaveData::Data().NumTreasureTickets() += GIFT_TICKETS;
  if (auto* home = WorldSceneManager::FindInstance()) home->Invalidate();
}

void DebugSceneManager::MakePlayerDataFromVirtualNumGachaOfDungeon() {
  // Cuts the slider's value to a whole number just as the caption in Start does, so the dungeon
  // used is the one shown.
  MakePlayerDataFromVirtualNumGachaOfDungeon(static_cast<int>(parts.virtualDungeonLevelDataSlider.Value()));
}

// Builds the collection in local records first and writes to the save only afterwards. For dungeon
// 5 the number of draws comes from the entry for 5, but the records are generated with 4, the
// dungeon before it. The level that comes out of the levelling then decides both the player's
// experience and the number of carry-on cards.
void DebugSceneManager::MakePlayerDataFromVirtualNumGachaOfDungeon(int dungeon) {
  using namespace RandomDeckCreator;
  if (!IsDebugBuild()) return;
  const Parameters& parameters = Parameters::Instance();
  SaveMainData& save = SaveData::Data();
  const int numGacha = BasicDungeonDatabase::Instance().dungeon.at(dungeon).virtualNumGacha;
  auto [records, gold] = GenerateFighterLevelDataAndGold(dungeon - 1, numGacha);
  const int level = ImitateFighterLevelUp(records, save.CommonSkillReinforcements(), gold);
  // The copy overwrites entries from the front and adds none, so the save's list must be at least
  // as long as the records.
  std::ranges::copy(records, save.FighterLevelDatas().begin());  // In place: screens point at them.
  // Sums the first `level` entries of the table: level 3 adds entries 0, 1 and 2, and level 0
  // gives 0.
  save.TotalExp() = std::reduce(parameters.playerExpTable.begin(), parameters.playerExpTable.begin() + level);
  save.AchievedDungeon() = dungeon;
  // The first deck is emptied before the cards go in, so slots beyond the copied cards hold
  // nothing from the former deck.
  FirstDeck& carryOn = save.FirstDecks().front() = {};
  std::ranges::copy(GenerateCarryOnCards(records, parameters.GetNumCarryOnCards(level)),
                    carryOn.cards.begin());

  if (auto* collection = FighterInfoSceneManager::FindInstance()) collection->Invalidate();
  if (auto* bar = ModeSelectOverlaySceneManager::FindInstance()) bar->InvalidatePlayerLevel();
  SaveData::SaveMain();
}

void DebugSceneManager::DebugCapture() {
  if (!IsDebugBuild()) return;
  parts.captureScreen.SetEnabled(true);
  parts.captureScreen.RequestCapture();
}

void DebugSceneManager::DebugBlur() {
  if (IsDebugBuild()) parts.captureScreen.StartIncreaseBlurAnimation();
}

void DebugSceneManager::DebugApplyImage() {
  // Checked here as well as in DebugCapture and DebugBlur, because the two direct calls on the
  // capture screen would otherwise run in any build.
  if (!IsDebugBuild()) return;
  DebugCapture();
  parts.captureScreen.ReadyAnimation();
  DebugBlur();
  parts.captureScreen.SetApplyImage(parts.debugImage);
}

}  // namespace Chainkeep
