/*
 * Gathers the streams that quests listen to into one struct. Each helper takes the streams of one
 * area from the managers that publish them and filters or maps them to what a quest needs, mostly
 * a bare event without a value. Nothing is counted towards a goal here; that happens in the quests
 * that subscribe later. The managers are reached through their instances, so they must exist
 * before the gathering starts.
 */
#include "home/quests/quest_events.h"

#include "battle/engine/fighters/battle_fighter.h"
#include "battle/screen/battle_scene_manager.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "collection/fighters/fighter_info_scene_manager.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "dungeon/events/occurence_scene_manager.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_launcher.h"
#include "dungeon/tower/everyones_tower_scene_manager.h"
#include "home/store/store_scene_manager.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/ads/reward_ad_manager.h"

namespace Chainkeep {
namespace {

void ObserveCollection(QuestEvents& events) {
  events.adOrPurchase =
      RewardAdManager::Instance().AdWatched().Merge(ConfirmAdRewardDialog::Instance().PropertyConsumed());
  events.fighterLevelUp = FighterInfoSceneManager::Instance().OnLevelUp().AsUnit();
  events.synthesis = CardSynthesisSceneManager::OnSynthesised();
}

// Opening a box with diamonds feeds both box events, whereas a daily item feeds exactly one of its
// two, depending on whether it is a deal.
void ObserveShopping(QuestEvents& events) {
  const Stream<ECurrency>& opened = TreasureBoxSceneManager::Instance().OnOpen();
  events.boxOpened = opened.AsUnit();
  events.diamondBoxOpened = opened.Where([](ECurrency paid) { return paid == ECurrency::diamonds; }).AsUnit();
  const Stream<Store::DailyItem>& bought = StoreSceneManager::Instance().OnItemPurchased();
  events.dealBought = bought.Where([](Store::DailyItem item) { return item.IsDeal(); }).AsUnit();
  events.freeItemTaken = bought.Where([](Store::DailyItem item) { return !item.IsDeal(); }).AsUnit();
}

void ObserveRuns(QuestEvents& events) {
  events.dungeonEntered = RunLauncher::Instance().EnteredNormalTower();
  events.eventRoomEntered = OccurenceSceneManager::Instance().OnEnter();
}

void ObserveBattles(QuestEvents& events) {
  BattleSceneManager& battle = BattleSceneManager::Instance();
  // The room's type is tested at each win, so other rooms pass without an event.
  events.eliteWon =
      battle.Won().Where([](const StageInfo& room) { return room.type == EStageType::elite; }).AsUnit();
  events.combo = battle.GetComboManager().ComboReactive();
  events.fullCombo = battle.GetComboManager().ObserveFullComboAchieved();

  using Summons = std::vector<SummonInfo>;
  const Stream<Summons>& summoned = battle.GetChantField().Summoned();
  // Counted here, since a deck reset empties the field's own list.
  const auto countCards = [summoned] { return summoned.Select([count = 0]() mutable { return ++count; }); };
  // Each battle begun gets a counter of its own starting at 0, and Switch lets go of the previous
  // battle's. Three cards in one battle and two in the next give 1, 2, 3, 1, 2.
  events.cardsInBattle = battle.ObserveBattleBegun().Select(countCards).Switch();
  // The event carries the whole list of summons, and only its last entry is looked at; testing
  // them all would count earlier cards again. The suit is captured by value in the inner filter,
  // which outlives this function.
  const auto played = [&](EFighterSuit suit) {
    return summoned
        .Where([suit](const Summons& all) { return all.back().fighterSummoned->Data().Suit() == suit; })
        .AsUnit();
  };
  events.clubPlayed = played(EFighterSuit::club);
  events.spadePlayed = played(EFighterSuit::spade);
  events.diamondPlayed = played(EFighterSuit::diamond);
  events.heartPlayed = played(EFighterSuit::heart);
}

void ObserveTower(QuestEvents& events) {
  const EveryonesTowerSceneManager& tower = EveryonesTowerSceneManager::Instance();
  events.towerPlayed = tower.Played();
  // Ranks arrive counted from 0, so 0 becomes 1. TowerRank in the table of kinds adds the same
  // one, and the two must agree, since the quest compares the event's value with the one read at
  // the start.
  events.towerRank = tower.RankChanged().Select([](int rank) { return rank + 1; });
  // The run is looked up inside the filter, so the test sees the run of that moment and not the
  // one at start-up. In a tower with TotalFloor() of 10, it passes when Floor() is 8.
  events.towerLastFloorReached = StageSelectSceneManager::Instance().ObserveStageSelectEntered().Where([] {
    const DungeonManager& run = DungeonManager::Instance();
    return run.IsEveryonesTower() && run.Floor() + 2 == run.CurrDungeon().TotalFloor();
  });
}

}  // namespace

// Call it once the screens are up; the result holds streams, so it can be handed on by value.
QuestEvents ObserveQuestEvents() {
  QuestEvents events;
  ObserveCollection(events);
  ObserveShopping(events);
  ObserveRuns(events);
  ObserveBattles(events);
  ObserveTower(events);
  return events;
}

}  // namespace Chainkeep
