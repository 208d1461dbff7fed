/*
 * Turns save records and tower runs into JSON and back, and refuses values that the game's tables
 * could not take. A decoded save goes first through Clamp, which brings amounts and hit points
 * into range, and then through the Validate overloads, which throw RecordError at the first bad
 * value. The overloads nest as the records do: a run checks its player and its rooms, these check
 * their decks, and a deck checks its cards. Encoding checks nothing.
 */
#include "data/save/record_codec.h"

#include "data/fighters/skill_database.h"
#include "data/popups/input_name_popup.h"
#include "platform/storage/record_json.h"

namespace Chainkeep {
namespace {

// As the upper bound of an int field this holds for any value, so such a check really tests the
// lower end alone.
constexpr int INT_LIMIT = std::numeric_limits<int>::max();
/// The last second of the year 9999.
constexpr std::int64_t MAX_UNIX_TIME = 253402300799;
/// Far above any real deal, and low enough for its price to fit an int.
constexpr int MAX_DEAL_QUANTITY = 10000;

/// The most hit points of a fortress or cannon: far above play, and an int when shown.
constexpr float MAX_HP = 1e9f;
/// The backend takes a login id of up to that many bytes.
constexpr size_t MAX_LOGIN_ID_BYTES = 128;
/// Enough for any name, id or time that a record holds.
constexpr size_t MAX_TEXT_BYTES = 1024;

// Counts bytes, not characters; a text of exactly `maxBytes` passes. The message gives the length
// but not the text, which may be huge.
void RequireShort(std::string_view what, std::string_view text, size_t maxBytes = MAX_TEXT_BYTES) {
  if (text.size() > maxBytes) throw RecordError(fmt::format("{} is too long: {} bytes", what, text.size()));
}

// Both ends are allowed. The value is taken as 64 bits wide, so that times and container sizes are
// compared without first being cut to an int.
void RequireRange(std::string_view what, std::int64_t value, std::int64_t min, std::int64_t max) {
  if (value < min || value > max) throw RecordError(fmt::format("{} is out of range: {}", what, value));
}

template <class E>
void RequireKnown(std::string_view what, E value) {
  if (!IsEnumerator(value)) throw RecordError(fmt::format("unknown {}: {}", what, EnumName(value)));
}

// Lets 0 through as well, for places that may hold no fighter, such as a slot of a first deck.
// Cards and the player's cannon go through RequireKind, which starts at 1.
void RequireKindOrNone(EFighterKind kind) {
  RequireRange("a fighter kind", static_cast<int>(kind), 0, NUM_FIGHTER_KINDS - 1);
}

void RequireKind(EFighterKind kind) {
  RequireRange("a fighter kind", static_cast<int>(kind), 1, NUM_FIGHTER_KINDS - 1);
}

void Validate(const SkillReinforcements& levels) {
  // Goes by the rows of the skill table: a row's kind selects the entry of `levels`, and the same
  // row gives the highest level allowed for it.
  for (const SkillReinforcementData& row : SkillDatabase::Instance().skillReinforcementDatas) {
    RequireRange("a reinforcement level", levels.at(static_cast<size_t>(row.kind)), 0, row.MaxLevel());
  }
}

// Stats need no check of their own: the reader takes only finite numbers.
void Validate(const FighterData& card) {
  RequireKind(card.kind);
  // Card levels count from 0, so MAX_UNIT_LEVEL itself is already one too high.
  RequireRange("a card's level", card.level, 0, MAX_UNIT_LEVEL - 1);
  RequireRange("a card's count of numbers", std::ssize(card.numbers), 1, MAX_NUMBERS_PER_UNIT);
  for (const int number : card.numbers) {
    RequireRange("a card's number", number, JOKER_NUMBER, CARD_NUMBER_MAX);
  }
  for (const EFighterSkillKind skill : card.commonSkills) {
    if (!SkillDatabase::Instance().Find(skill)) throw RecordError("unknown skill: " + EnumName(skill));
  }
}

void Validate(const Deck& deck) {
  for (const CardPtr& card : deck.cards) Validate(*card);
}

void Validate(const std::vector<ERelicKind>& relics) {
  for (const ERelicKind relic : relics) RequireKnown("relic", relic);
}

void Validate(const LeaderStatus& player) {
  Validate(player.deck);
  // The check of the list below takes any enumerator, so none has to be looked for separately.
  // Rooms and tower runs use only that common check, and their lists may hold none.
  for (const ERelicKind relic : player.relics) {
    if (relic == ERelicKind::none) throw RecordError("the player holds the relic none");
  }
  Validate(player.relics);
  RequireKind(player.cannonType);
}

void Validate(const Tova::FixedRandomizer& bag) {
  // Both bounds are the same, so just one size is accepted. Each entry is a digit character that
  // stands for an index: if the size were 3, '0' to '2' would pass and '3' would throw.
  RequireRange("the reward bag's size", bag.maxIndex, REWARD_KINDS_TYPE_LENGTH, REWARD_KINDS_TYPE_LENGTH);
  for (const char entry : bag.arrayString) {
    RequireRange("a reward bag entry", entry - '0', 0, bag.maxIndex - 1);
  }
}

void Validate(const StageInfo& room) {
  RequireKnown("room type", room.type);
  RequireShort("a room's enemy", room.enemyName);
  RequireShort("a room's gimmick", room.gimmickName);
  for (const int lane : room.nextRoomIndexes) RequireRange("a next lane", lane, 0, NUM_ROOM_IN_FLOOR - 1);
  Validate(room.deck);
  Validate(room.relics);
}

void Validate(const DungeonStatus& run) {
  Validate(run.playerStatus);
  // A floor of -1 is valid, and no upper limit is set here. Whether the run fits its dungeon is
  // asked by CanResume in save_data.cpp, before resuming is offered.
  RequireRange("a run's floor", run.floor, -1, INT_LIMIT);
  Validate(run.rewardKindsTypeRandomizer);
  RequireKnown("resume state", run.resumeState);
  for (const StageInfo& room : run.stageInfos | std::views::join) Validate(room);
  // Unlike a room's next lanes, a visited lane may be -1.
  for (const int lane : run.roomIndexes) RequireRange("a visited lane", lane, -1, NUM_ROOM_IN_FLOOR - 1);
}

// Does not measure the run's name and owner; the check of the whole local record does that for the
// runs it holds.
void Validate(const EveryonesTowerEnemyData& run) {
  for (const Deck& deck : run.decks) Validate(deck);
  Validate(run.relics);
  RequireRange("a tower rank", run.rank, 0, MAX_EVERYONES_TOWER_RANK);
}

void Validate(const Store::StoreDailyData& store) {
  constexpr int NUM_FREE_KINDS = static_cast<int>(Store::EFreeRewardKind::max);
  RequireRange("the free item's kind", static_cast<int>(store.freeItemData.kind), 0, NUM_FREE_KINDS - 1);
  for (const Store::StoreDailyDealItemData& deal : store.dealItemDataArray) {
    RequireKindOrNone(deal.kind);
    RequireRange("a deal's quantity", deal.quantity, 0, MAX_DEAL_QUANTITY);
  }
}

// Returns pointers into `record`, so the list is good only while the record lives and its
// opponents are neither added to nor removed. The two runs outside the opponents' list come first.
std::vector<const EveryonesTowerEnemyData*> TowerRunsOf(const SaveDataLocalOnly& record) {
  std::vector<const EveryonesTowerEnemyData*> runs{&record.everyonesTowerPlayerDataForSending,
                                                   &record.everyonesTowerUnsentRun.run};
  for (const EveryonesTowerEnemyData& opponent : record.everyonesTowerPlayerDatas) runs.push_back(&opponent);
  return runs;
}

void Validate(const SaveDataLocalOnly& record) {
  // UTF-8 takes up to four bytes for a code point, hence the factor: a MAX_LENGTH of 10 would
  // allow 40 bytes.
  RequireShort("the player's name", record.playerName, InputNamePopup::MAX_LENGTH * 4);
  RequireShort("the save time", record.saveDateTimeString);
  for (const std::string& id : record.readNews) RequireShort("a read notice", id);
  for (const auto& quest : record.dailyQuestSaveDatas) RequireShort("a quest", quest.className);
  for (const auto* sent :
       {&record.everyonesTowerStatus.lastSentData, &record.everyonesTowerStatus.secondLastSentData}) {
    RequireShort("a sent tower run", sent->objectId);
  }
  RequireRange("the selected dungeon", record.currDungeon, -1, MAX_DUNGEON);
  RequireRange("the next reset time", record.nextResetUnixTime, -MAX_UNIX_TIME, MAX_UNIX_TIME);
  RequireRange("today's best floor", record.everyonesTowerStatus.todaysBest, 0, MAX_EVERYONES_TOWER_FLOOR);
  Validate(record.storeDaily);
  Validate(record.basicDungeonStatus);
  Validate(record.everyonesTowerDungeonStatus);
  // Another player's names are cut as they arrive; in the record they are as short as any.
  for (const EveryonesTowerEnemyData* run : TowerRunsOf(record)) {
    Validate(*run);
    RequireShort("a tower run's name", run->name);
    RequireShort("a tower run's owner", run->guid);
  }
  for (const FirstDeck& deck : record.firstDecks) std::ranges::for_each(deck.cards, RequireKindOrNone);
  RequireRange("a pending spend", record.pendingPaidSpend.amount, 0, INT_LIMIT);
  RequireRange("the balance before it", record.pendingPaidSpend.backendBefore, 0, INT_LIMIT);
}

void ClampHp(float& hp) { hp = std::clamp(hp, 0.0f, MAX_HP); }

void Clamp(LeaderStatus& leader) {
  ClampHp(leader.hp);
  ClampHp(leader.maxHp);
  ClampHp(leader.maxCannonHp);
  std::ranges::for_each(leader.cannonHPs, ClampHp);
}

void Clamp(PayableProperty& amount) {
  // Set is called only for a negative part, because it writes a new digest. Amounts already in
  // range keep the digest they were stored with, so IsFalsified can still compare the two. A
  // record with -5 free and 20 paid becomes 0 and 20, and Set notes any mismatch first.
  if (amount.FreeNum() < 0 || amount.PaidNum() < 0) {
    amount.Set(std::max(amount.FreeNum(), 0), std::max(amount.PaidNum(), 0));
  }
}

/// Amounts and hit points that the screens and rules could not take are brought into their ranges.
void Clamp(SaveMainData& record) {
  Clamp(record.Golds());
  Clamp(record.Diamonds());
  record.NumTreasureTickets() = std::max(record.NumTreasureTickets(), 0);
  record.CurrentStamina() = std::max(record.CurrentStamina(), 0);
  Clamp(record.BasicDungeonStatus().playerStatus);
  Clamp(record.EveryonesTowerDungeonStatus().playerStatus);
}

}  // namespace

void Validate(const SaveDataBackedUp& record) {
  RequireShort("the login id", record.guid, MAX_LOGIN_ID_BYTES);
  RequireShort("the backup time", record.lastBackupDateTimeString);
  for (const std::string& id : record.receivedNewsGifts) RequireShort("a received gift", id);
  for (const auto& quest : record.loopsQuestSaveDatas) RequireShort("a quest", quest.className);
  for (const auto& quest : record.noLoopQuestSaveDatas) RequireShort("a quest", quest.className);
  for (int index = 0; const FighterLevelData& fighter : record.fighterLevelDatas) {
    RequireKindOrNone(fighter.kind);
    // Entry i must be of kind i, since a fighter's record is found by using its kind as the index,
    // as LeaderStatus::CreatePlayerStatus does. A list that is too short passes here and is filled
    // up by SaveData::Repair.
    RequireRange("a fighter record's kind", static_cast<int>(fighter.kind), index, index);
    // A level of -1 is valid for a fighter's record, though not for a card.
    RequireRange("a fighter's level", fighter.level, -1, MAX_UNIT_LEVEL - 1);
    ++index;
  }
  Validate(record.commonSkillReinforcements);
  RequireRange("the achieved dungeon", record.achievedDungeon, -1, MAX_DUNGEON);
  RequireRange("the received dungeon", record.receivedDungeon, -1, MAX_DUNGEON);
  RequireRange("the experience", record.totalExp, 0, INT_LIMIT);
  RequireRange("the tower rank", record.everyonesTowerRank, 0, MAX_EVERYONES_TOWER_RANK - 1);
}

std::string EncodeSave(const SaveMainData& record, size_t expectedSize) {
  return ToJson(record, expectedSize);
}

// SaveData::Write passes the length of the text it encoded last, or 0 for its first.
ChecksummedText EncodeSaveForFile(const SaveMainData& record, size_t expectedSize) {
  return ToChecksummedJson(record, expectedSize);
}

SaveMainData DecodeSave(std::string_view json) {
  auto record = FromJson<SaveMainData>(json);
  // Amounts and hit points out of range are mended and the save is kept, whereas a bad kind, level
  // or index throws and the whole record is refused.
  Clamp(record);
  Validate(record.backedUp);
  Validate(record.localOnly);
  return record;
}

std::string EncodeTowerRun(const EveryonesTowerEnemyData& run) { return ToJson(run); }

EveryonesTowerEnemyData DecodeTowerRun(std::string_view json) {
  auto run = FromJson<EveryonesTowerEnemyData>(json);
  // Nothing is clamped for a tower run: it is taken as it stands or refused.
  Validate(run);
  return run;
}

}  // namespace Chainkeep
