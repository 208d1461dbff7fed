/*
 * Checks that the save record survives restarts, damage, full disks and older or absurd contents.
 * The fixture keeps an in-memory disk outside the world, and Restart builds a new world on it and
 * loads again, so what comes back has passed through the files. Saves alternate between two files,
 * and the preferences name the newer one. Other tests encode and decode a record directly or go
 * through a backend for the backup. The live record belongs to the current world, so references
 * into it must not be used after Restart.
 */
#include "data/backend/backend_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/runs/dungeon_info.h"
#include "data/save/record_codec.h"
#include "data/save/save_data.h"
#include "platform/storage/preferences.h"
#include "support/test_backend.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using namespace std::chrono;
using enum EFighterKind;

class FullableFiles : public MemoryFiles {
 public:
  void Write(const std::string& name, std::string bytes) override {
    // Throws before anything is stored, so the file keeps its former contents as on a disk without
    // space.
    if (fullFor && name.starts_with(*fullFor)) throw StorageError("No space left");
    MemoryFiles::Write(name, std::move(bytes));
  }

  std::optional<std::string> fullFor;  ///< The beginning of the names that cannot be written.
};

class Save : public testing::Test {
 protected:
  Save() {
    // The first load finds an empty disk and logs this error, which is expected here and would
    // otherwise count against the test.
    const ExpectedError noFileYet("Load failed!!!");
    Restart();
  }

  /// Starts the game again on the same files, as after a crash.
  void Restart() {
    // Destroys the former world before building the new one. Just the disk carries over, which is
    // what makes this a restart.
    world.emplace(TestContentDir());
    Service<SaveFileStore>().Open(disk);
    Service<Preferences>().Open(disk);
    failures = 0;
    // Subscribed before loading, because the load itself reports the failures to be counted.
    SaveData::OnFailed().Subscribe(*world, [this](const std::string&) { ++failures; });
    SaveData::LoadMain();
  }

  static SaveMainData& Data() { return SaveData::Data(); }

  static void SaveWithExp(int exp) {
    Data().TotalExp() = exp;
    SaveData::SaveMain();
  }

  /// A run on floor 1 of a three-floor dungeon 0.
  static DungeonStatus& StartRun() {
    DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon[0];
    // Resized on each call, so a run can be started again after a test has changed the number of
    // floors.
    dungeon.floorInfos.resize(3);
    dungeon.roomDataLeft.assign(3, {EStageType::normal, "ogre"});
    dungeon.roomDataRight = dungeon.roomDataCenter = dungeon.roomDataLeft;
    StageInfo room{.enemyName = "ogre", .nextRoomIndexes = {0, 2}, .relics = {ERelicKind::none}};
    room.deck.Add(FighterDatabase::Instance().Create(knight2, "/ 2 6", 5));
    // Room indexes name the room taken on each floor. The last is -1 because floor 2 has not been
    // reached.
    return Data().BasicDungeonStatus() = {.playerStatus = LeaderStatus::CreatePlayerStatus(
                                              1, std::array{horse0}, Data().FighterLevelDatas(), {}),
                                          .floor = 1,
                                          .dungeonIndex = 0,
                                          .stageInfos = std::vector(3, std::vector(3, room)),
                                          .roomIndexes = {1, 2, -1}};
  }

  std::shared_ptr<FullableFiles> disk = std::make_shared<FullableFiles>();
  std::optional<World> world;
  int failures = 0;
};

TEST_F(Save, ANewRecordOwnsOnlyTheStartingFighters) {
  ASSERT_EQ(Data().FighterLevelDatas().size(), 71);
  // An owned kind starts at level 0 with one card, while level -1 marks a kind that is not owned.
  EXPECT_THAT(Data().FighterLevel(horse0), testing::FieldsAre(horse0, 0, false, 1));
  EXPECT_THAT(Data().FighterLevel(horse2), testing::FieldsAre(horse2, -1, true, 0));
  // The stored value is a count of seconds in UTC and is read in Japanese time. A stored 0
  // therefore reads as nine in the morning.
  EXPECT_EQ(Data().NextResetTime(), local_days(1970y / 1 / 1) + 9h);
  Data().SetNextResetTime(local_days(2026y / 1 / 2));
  EXPECT_EQ(sys_seconds(seconds(Data().localOnly.nextResetUnixTime)), sys_days(2026y / 1 / 1) + 15h);
  // Loading and reading a new record must not write a file by themselves.
  EXPECT_TRUE(disk->files.empty());
}

TEST_F(Save, EverythingHonestSurvivesARestart) {
  DungeonStatus& run = StartRun();
  Random random(1);
  run.rewardKindsTypeRandomizer.Birth(random);
  run.playerStatus.deck.cards[0]->AddCommonSkill(EFighterSkillKind::hpUp3);
  run.playerStatus.deck.Add(FighterDatabase::Instance().Create(crownCat));
  Data().AddEveryonesTowerPlayerDataForSending(run.playerStatus.deck);
  // Changed after the deck was put aside for sending. The put-aside copy must keep level 0, which
  // is checked after the restart.
  run.playerStatus.deck.cards[0]->level = 7;
  Data().EveryonesTowerPlayerDatas().resize(2);
  // A multi-byte name with a quotation mark tests the escaping.
  Data().PlayerName() = "ねこ\"";
  Data().Golds().Set(12, 3);
  Data().DailyQuestSaveDatas().push_back({"Retired", -5, 99});
  SaveData::Instance().FinishAllTutorial();
  SaveData::SaveMain();
  const std::string saved = EncodeSave(Data());

  Restart();
  // Comparing the encoded text covers every field that is written, without naming each one.
  EXPECT_EQ(EncodeSave(Data()), saved);
  EXPECT_EQ(Data().EveryonesTowerPlayerDataForSending().decks.at(0).cards.at(0)->level, 0);
}

TEST_F(Save, ADamagedNewestFileFallsBackAndIsReplacedNext) {
  for (const int exp : {1, 2, 3}) SaveWithExp(exp);
  Restart();
  EXPECT_EQ(Data().TotalExp(), 3);
  const std::string older = disk->files.at("tonton1");
  // Three saves went to tonton0, tonton1 and tonton0 again, so this flips one bit in the newest
  // and leaves count 2 as the fallback.
  disk->files.at("tonton0")[40] ^= 1;

  Restart();
  EXPECT_EQ(Data().TotalExp(), 2);
  EXPECT_EQ(failures, 1);
  SaveWithExp(4);
  // The next save has to replace the damaged file. Writing over tonton1 would put the one good
  // record at risk.
  EXPECT_EQ(disk->files.at("tonton1"), older);
  Restart();
  EXPECT_EQ(Data().TotalExp(), 4);
  EXPECT_EQ(failures, 0);
}

TEST_F(Save, PreferencesThatNameNoFileLeaveTheChoiceToTheFilesThemselves) {
  const std::string newestKey = fmt::format("{}{}", SaveData::NEWEST_PAN, SaveData::FILE_PATH);
  const std::vector<std::pair<const char*, std::function<void()>>> damages{
      {"cut short", [&] { disk->files.at("preferences").resize(disk->files.at("preferences").size() / 2); }},
      {"empty", [&] { disk->files.at("preferences").clear(); }},
      {"naming no file",
       [&] {
         Service<Preferences>().DeleteAll();
         Service<Preferences>().SetInt("volume", 3);
         Service<Preferences>().Flush();
       }},
  };
  int exp = 0;
  for (const auto& [what, damage] : damages) {
    SaveWithExp(++exp);
    // A loader that simply took the first file would read the older count here and be caught.
    if (Service<Preferences>().GetInt(newestKey) != 1) SaveWithExp(++exp);  // The newer is the second file.
    damage();
    Restart();
    EXPECT_EQ(Data().TotalExp(), exp) << what;
    // The save after the recovery must be found as the newest too, or progress would be lost one
    // start later.
    SaveWithExp(++exp);
    Restart();
    EXPECT_EQ(Data().TotalExp(), exp) << what;
    EXPECT_EQ(failures, 0);
  }
}

TEST_F(Save, FilesThatAllFailAreKeptAside) {
  // Neither file is a record, so there is nothing to fall back to. The contents differ, so that
  // each can be recognised under its new name.
  disk->files = {{"tonton0", "first"}, {"tonton1", "second"}};
  {
    const ExpectedError error("Load failed!!!");
    Restart();
  }
  // Three saves use both file names again, so without the copies the old bytes would be gone. A
  // second set of copies must not appear.
  for (const int exp : {1, 2, 3}) SaveWithExp(exp);
  EXPECT_EQ(disk->files.at("tonton0.damaged1"), "first");
  EXPECT_EQ(disk->files.at("tonton1.damaged1"), "second");
  EXPECT_FALSE(disk->Exists("tonton0.damaged2"));
  Restart();
  EXPECT_EQ(Data().TotalExp(), 3);
}

TEST_F(Save, AFullDiskKeepsTheOldRecordAndTheRequest) {
  SaveWithExp(1);
  const ExpectedError error("No space left");
  // First the record files can't be written, then the record files can but the preferences can't.
  // Either way the save has failed, and the restart must bring back count 1.
  for (const char* name : {"tonton", "preferences"}) {
    disk->fullFor = name;
    SaveData::RequestSaveMain();
    // Tried twice, so that a repeated failure doesn't move on to the good file and spoil that one
    // as well.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(SaveWithExp(2), StorageError);
    EXPECT_TRUE(SaveData::IsRequestSaveMain());
    Restart();
    EXPECT_EQ(Data().TotalExp(), 1) << name;
  }
  disk->fullFor.reset();
  // Requested anew, and this time the save succeeds and clears the request.
  SaveData::RequestSaveMain();
  SaveWithExp(2);
  EXPECT_FALSE(SaveData::IsRequestSaveMain());
}

TEST_F(Save, AnOlderRecordIsPaddedAndLosesCarriedKindsThatItDoesNotOwn) {
  // Imitates a record from a time with fewer kinds. Loading fills it up to the full list with
  // kinds that are not owned.
  Data().FighterLevelDatas().resize(60);
  Data().FirstDecks()[2].cards = {horse0, horse2, holySword};
  SaveData::SaveMain();
  Restart();
  EXPECT_THAT(Data().FighterLevelDatas().back(), testing::FieldsAre(ballista2, -1, true, 0));
  // Neither horse2 nor holySword is owned, so their places become none, and the missing fourth
  // place is added.
  EXPECT_THAT(Data().FirstDecks()[2].cards, testing::ElementsAre(horse0, none, none, none));
  // The single save above went to tonton0, so this second file shows that the load wrote the
  // mended record back.
  EXPECT_TRUE(disk->Exists("tonton1"));
}

TEST_F(Save, ValuesThatWouldBreakTheGameFailTheLoad) {
  using Damage = void (*)(SaveMainData&, DungeonStatus&, FighterData&);
  // Each entry breaks one rule of an otherwise valid record. Numbers lie between 0 and 9 and may
  // not be missing, a level goes no lower than the -1 of an unowned kind, a fighter's entry must
  // name the kind of its position, and a room index must exist among the three rooms of the floor.
  const Damage damages[] = {
      [](auto&, auto&, auto& card) { card.kind = none; },
      [](auto&, auto&, auto& card) { card.kind = max; },
      [](auto&, auto&, auto& card) { card.level = MAX_UNIT_LEVEL; },
      [](auto&, auto&, auto& card) { card.numbers = {10}; },
      [](auto&, auto&, auto& card) { card.numbers = {}; },
      [](auto&, auto&, auto& card) { card.hp = INFINITY; },
      [](auto&, auto&, auto& card) { card.commonSkills = {EFighterSkillKind{80}}; },
      [](auto&, auto& run, auto&) { run.playerStatus.relics = {ERelicKind{90}}; },
      [](auto&, auto& run, auto&) { run.rewardKindsTypeRandomizer.arrayString = "0z"; },
      [](auto&, auto& run, auto&) { run.rewardKindsTypeRandomizer.maxIndex = 0; },
      [](auto&, auto& run, auto&) { run.roomIndexes[0] = 3; },
      [](auto& save, auto&, auto&) { save.FighterLevel(horse0).level = -2; },
      [](auto& save, auto&, auto&) { save.FighterLevel(horse0).kind = horse1; },
      [](auto& save, auto&, auto&) { save.EveryonesTowerRank() = MAX_EVERYONES_TOWER_RANK; },
      [](auto& save, auto&, auto&) { save.TotalExp() = -1; },
      [](auto& save, auto&, auto&) { save.StoreDaily().dealItemDataArray[4].kind = max; },
      [](auto& save, auto&, auto&) { save.backedUp.guid = std::string(129, 'a'); },
      [](auto& save, auto&, auto&) { save.PlayerName() = std::string(49, 'x'); },
      [](auto& save, auto&, auto&) { save.ReadNews().push_back(std::string(1025, 'n')); },
      [](auto&, auto& run, auto&) { run.stageInfos[0][0].enemyName = std::string(1025, 'e'); },
  };
  StartRun();
  for (int index = 0; const Damage damage : damages) {
    // Works on a copy that owns its cards, so one damage doesn't carry over into the next case.
    SaveMainData save = Data();
    damage(save, save.BasicDungeonStatus(), *save.BasicDungeonStatus().stageInfos[2][1].deck.cards[0]);
    EXPECT_THROW(DecodeSave(EncodeSave(save)), RecordError) << index;
    ++index;
  }
  // The untouched record must still decode. Otherwise the failures above might come from the setup
  // and not from the damage.
  EXPECT_NO_THROW(DecodeSave(EncodeSave(Data())));
}

TEST_F(Save, AbsurdAmountsAndHitPointsAreBroughtIntoRange) {
  StartRun();
  SaveMainData save = Data();
  save.Golds().Set(-5, 3);
  save.Diamonds().Set(4, -9);
  save.NumTreasureTickets() = -2;
  save.CurrentStamina() = -1;
  LeaderStatus& player = save.BasicDungeonStatus().playerStatus;
  player.hp = 3e9f;
  player.maxHp = 1e30f;
  player.cannonHPs = {-4, 5e9f};
  player.maxCannonHp = -1;

  SaveMainData loaded = DecodeSave(EncodeSave(save));
  // Negative parts count as 0, so -5 and 3 make 3. The check value has to be made anew along with
  // that, or the correction would look like tampering.
  EXPECT_EQ(loaded.Golds().TotalNum(), 3);
  EXPECT_EQ(loaded.Diamonds().TotalNum(), 4);
  EXPECT_FALSE(loaded.Golds().IsFalsified());
  EXPECT_EQ(loaded.NumTreasureTickets(), 0);
  EXPECT_EQ(loaded.CurrentStamina(), 0);
  const LeaderStatus& clamped = loaded.BasicDungeonStatus().playerStatus;
  for (const float hp : {clamped.hp, clamped.maxHp, clamped.cannonHPs[1]}) {
    // Compared as 64-bit integers on purpose. As a float, the largest int rounds up to 2147483648,
    // which no longer fits an int, so a limit set to that float would still be too high.
    EXPECT_GT(static_cast<std::int64_t>(hp), 0);
    EXPECT_LE(static_cast<std::int64_t>(hp), std::numeric_limits<int>::max());
  }
  EXPECT_EQ(clamped.cannonHPs[0], 0);
  EXPECT_EQ(clamped.maxCannonHp, 0);
  // A corrected record must be stable: decoding it again may not change it further.
  EXPECT_EQ(EncodeSave(DecodeSave(EncodeSave(loaded))), EncodeSave(loaded));
}

TEST_F(Save, TowerRunsKeepTheFormThatAllClientsShare) {
  const std::string body =
      R"({"decks":[{"name":"","cards":[{"numbers":[2,6],"hp":90.0,"offence":14.0,"attackSpeed":100.0,)"
      R"("attackRange":0.25,"attackRangeSub":0.0,"speed":105.0,"durability":5.0,"bashDistance":0.08,"level":0,)"
      R"("kind":8,"commonSkills":[9,0],"commonSkillReinforcements":[0,0,0],"size":0.36,)"
      R"("dynamicIncreaseOffence":0.0,"dynamicIncreaseHp":0.0,"dynamicIncreaseAttackRange":0.0,)"
      R"("dynamicIncreaseAttackSpeed":0.0,"dynamicIncreaseSpeed":0.0,"staticIncreaseOffence":1.4,)"
      R"("staticIncreaseHp":0.0,"staticIncreaseAttackRange":0.0,"staticIncreaseSpeed":0.0,)"
      R"("staticIncreaseAttackSpeed":0.0}]}],"relics":[89],"rank":3,"name":"ねこ","guid":"A1"})";
  // Compares the text itself, so the order of the fields and the writing of numbers, such as 90.0
  // and not 90, are part of the shared form.
  EXPECT_EQ(EncodeTowerRun(DecodeTowerRun(body)), body);
  EXPECT_THROW(DecodeTowerRun(R"({"decks":[{"cards":[{"numbers":[1],"kind":99}]}]})"), RecordError);
}

TEST_F(Save, OnlyALiveRunThatStillFitsItsDungeonIsOffered) {
  EXPECT_FALSE(SaveData::HasContinueNormalDungeonData());
  // Each change makes the run unfit in one way. Floor 3 is past the three floors, floor 2 has the
  // room index -1, and the last change gives the dungeon a fourth floor that the saved run doesn't
  // have.
  void (*const changes[])(DungeonStatus&) = {
      [](auto& run) { run.ResetProgress(); },
      [](auto& run) { run.playerStatus.hp = 0; },
      [](auto& run) { run.floor = 3; },
      [](auto& run) { run.floor = 2; },
      [](auto& run) { run.dungeonIndex = MAX_DUNGEON; },
      [](auto& run) { run.stageInfos[1].pop_back(); },
      [](auto& run) { run.stageInfos[0][2].enemyName = "retired"; },
      [](auto&) { BasicDungeonDatabase::Instance().dungeon[0].floorInfos.resize(4); },
  };
  for (const auto change : changes) {
    DungeonStatus& run = StartRun();
    // Confirms that the fresh run is offered, so the refusal below can be put down to the change.
    EXPECT_TRUE(SaveData::HasContinueNormalDungeonData());
    change(run);
    EXPECT_FALSE(SaveData::HasContinueNormalDungeonData());
  }

  // A tower run names no dungeon and keeps all its floors as rooms of one row. Indexes of -1 are
  // no obstacle here, unlike in the normal dungeon.
  Data().EveryonesTowerDungeonStatus() = {.playerStatus = StartRun().playerStatus,
                                          .floor = 0,
                                          .stageInfos = {std::vector<StageInfo>(MAX_EVERYONES_TOWER_FLOOR)},
                                          .roomIndexes = std::vector(MAX_EVERYONES_TOWER_FLOOR, -1)};
  EXPECT_TRUE(SaveData::HasContinueEveryonesTowerData());
}

TEST_F(Save, AnAmendmentChangesTheFileButNotTheLiveRecord) {
  // The hook gets a copy made for writing, so the file holds 1 while the live record stays at 2.
  SaveData::Instance().amendBeforeWrite = [](SaveMainData& copy) { copy.TotalExp() = 1; };
  SaveWithExp(2);
  EXPECT_EQ(Data().TotalExp(), 2);
  Restart();
  EXPECT_EQ(Data().TotalExp(), 1);
}

TEST_F(Save, DeletingAllLeavesNoFileAndNoPreference) {
  Service<Preferences>().SetInt("volume", 3);
  for (const int exp : {1, 2}) SaveWithExp(exp);
  SaveData::DeleteAllData();
  // Set up after the deletion, because the restart finds no file and logs this error.
  const ExpectedError error("Load failed!!!");
  Restart();
  EXPECT_EQ(Data().TotalExp(), 0);
  EXPECT_FALSE(Service<Preferences>().HasKey("volume"));
}

TEST_F(Save, TutorialsAreReportedAndDecideTheLessonOfAFloor) {
  SaveData& save = SaveData::Instance();
  DungeonStatus run{.floor = BATTLE_RELIC_TUTORIAL_FLOOR};
  save.currentRun = [&] { return &run; };
  // A run without a dungeon index counts as a tower run, which has no lessons. With index 0 the
  // same floor has one.
  EXPECT_FALSE(save.IsBattleRelicTutorial()) << "in the tower";
  run.dungeonIndex = 0;
  EXPECT_TRUE(save.IsBattleRelicTutorial());
  EXPECT_FALSE(save.IsFighterTutorial());

  std::string event;
  // Keeps just the latest line, which is the report of the finished tutorials.
  const Log::Capture capture([&](ELogLevel, std::string_view line) { return event = line, true; });
  save.SetTutorialFinished(ETutorial::battleRelic | ETutorial::reserved14);
  EXPECT_THAT(event, testing::EndsWith("tutorial:battleRelic, reserved14"));
  EXPECT_FALSE(save.IsBattleRelicTutorial());
  // A combined question is answered with yes if all its flags are set, and firstBattle is not.
  EXPECT_FALSE(save.HasTutorialFinished(ETutorial::battleRelic | ETutorial::firstBattle));
}

TEST_F(Save, TheBackupTimeIsKeptOnlyOnceTheCopyHasArrived) {
  SaveData& save = SaveData::Instance();
  Device& device = Service<Device>();
  device.zoneOffset = 9h;
  // With the offset of nine hours this is half past eight in the morning of March 2.
  device.SetUtcNow(sys_days(2026y / 3 / 1) + 23h + 30min);
  auto& backend = ConnectTestBackend();
  BackendManager::Instance().LogIn(true);
  AwaitBackend();
  {
    const Log::Capture quiet([](ELogLevel, std::string_view) { return true; });
    bool hasFailed = false;
    backend.SetFault("", EFault::unreachable);
    save.SaveBackup([&] { hasFailed = true; });
    // Asked before the answer has arrived: sending a backup is not yet having one.
    EXPECT_TRUE(save.NeedsBackup());
    AwaitBackend();
    // After the failure the backup is still due, and no file was written that could claim
    // otherwise.
    EXPECT_TRUE(hasFailed && save.NeedsBackup() && disk->files.empty());
  }
  backend.SetFault("", EFault::none);
  Data().TotalExp() = 77;
  save.SaveBackup();
  AwaitBackend();
  EXPECT_TRUE(disk->Exists("tonton0"));
  // Now 23:30 on March 2 here, though 14:30 on March 2 in UTC, a day after the backup's UTC date.
  // One more hour passes midnight here and makes a backup due.
  device.SkipTime(15h);
  EXPECT_FALSE(save.NeedsBackup()) << "the next day in UTC, but still the same day here";
  device.SkipTime(1h);
  EXPECT_TRUE(save.NeedsBackup());

  // Clears the live count, so that 77 can come from nowhere but the backup.
  Data().TotalExp() = 0;
  save.LoadBackUp();
  AwaitBackend();
  EXPECT_EQ(Data().TotalExp(), 77);
}

}  // namespace
}  // namespace Chainkeep
