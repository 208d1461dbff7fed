/*
 * Checks how cards are built, numbered, skilled and copied, and how decks, kinds and synthesis
 * rules use them. The fixture writes fixed values into the shared tables, mainly for knight0, and
 * the expected figures follow from these. A card is made from its table entry, a level and
 * optionally a number text and reinforcements. Tests that concern ownership or levels change the
 * save record first, because the lookups read it.
 */
#include "data/decks/deck_database.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using enum EFighterKind;
using Skill = EFighterSkillKind;
using testing::ElementsAre;

/// The real tables, with the values that the tests count on pinned, so that tuning cannot break them.
class Cards : public WorldTest {
 protected:
  Cards() {
    FighterDataSource& knight = Definition(knight0);
    knight.hp = 155;
    knight.offence = 200;
    knight.rarity = 0;
    // Entry 1 is the factor for level 1, so 155 hit points become 232.5 and are cut to 232.
    fighters.levelUpParamRates[1] = 1.5f;
    Parameters::Instance().numCommonSkillByRarity[0] = 3;
    SkillDatabase& skills = SkillDatabase::Instance();
    for (SkillData& skill : skills.skills) {
      // Both skills get 10 percent at the first level, which keeps the sums below easy to follow.
      if (skill.kind == Skill::offenceUp1 || skill.kind == Skill::hpUp2)
        skill.paramPerLevel[0].param[0].value = 10;
    }
    skills.skillReinforcementDatas[1].increases = {1, 2.5f, 3};
  }

  FighterDataSource& Definition(EFighterKind kind) {
    // Dereferences the search result unchecked, so the kind has to be in the table.
    return *std::ranges::find(fighters.fighters, kind, &FighterDataSource::kind);
  }

  FighterDatabase& fighters = FighterDatabase::Instance();
};

TEST_F(Cards, AreScaledByLevelAndTruncated) {
  SaveData::Data().FighterLevel(knight0).level = 1;
  SaveData::Data().CommonSkillReinforcements() = {1, 2, 3};
  const CardPtr card = fighters.Create(knight0);
  EXPECT_EQ(card->hp, 232);
  EXPECT_EQ(card->offence, 300);
  EXPECT_EQ(card->GetNumSkillSlot(), 3);
  EXPECT_THAT(card->commonSkillReinforcements, ElementsAre(1, 2, 3));
  EXPECT_EQ(card->Data(), card);
  // Levels run from 0 to MAX_UNIT_LEVEL - 1, so the limit itself is refused.
  EXPECT_ANY_THROW(fighters.Create(knight0, MAX_UNIT_LEVEL));
  EXPECT_ANY_THROW(fighters.Create(knight2)) << "not owned";
}

TEST_F(Cards, TakeTheirNumbersFromTheNumberText) {
  // A leading slash asks for both numbers, which the card keeps in the order written. The shown
  // string is sorted and counts from one, so 9 and 0 read "1/10".
  EXPECT_THAT(fighters.Create(knight0, "/ 9 0", 0)->numbers, ElementsAre(9, 0));
  EXPECT_EQ(fighters.Create(knight0, "/ 9 0", 0)->GetNumberString(), "1/10");
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) seen.insert(fighters.Create(knight0, "0 4 *", 0)->GetNumberString());
  // Without the slash one entry is picked at random. Sixty draws make it practically certain that
  // all three turn up, and the set sorts the star before the digits.
  EXPECT_THAT(seen, ElementsAre("*", "1", "5"));
  // In turn: no number, a number above 9, an empty entry between two spaces, one and then three
  // numbers after a slash, and a letter.
  for (const char* bad : {"", "10", "1  2", "/ 1", "/ 1 2 3", "x"})
    EXPECT_ANY_THROW(fighters.Create(knight0, bad, 0)) << bad;

  const CardPtr card = fighters.Create(knight0, "4", 0);
  // A number the card already has is accepted without being added. A new one is put in order, and
  // a third is refused.
  EXPECT_TRUE(card->AddNumber(4));
  EXPECT_THAT(card->numbers, ElementsAre(4));
  EXPECT_TRUE(card->AddNumber(1));
  EXPECT_FALSE(card->AddNumber(7));
  EXPECT_THAT(card->numbers, ElementsAre(1, 4));
  // A joker stands for the whole card, so the other number is not shown.
  EXPECT_EQ(FighterData::SortedNumberString(std::array{3, JOKER_NUMBER}), "*");
}

TEST_F(Cards, CommonSkillsFillSlotsThenPushOutTheOldest) {
  const CardPtr card = fighters.Create(knight0, 0, {0, 4, 0});
  for (const Skill skill : {Skill::offenceUp1, Skill::offenceUp1, Skill::comboPlus})
    EXPECT_TRUE(card->AddCommonSkill(skill));
  // Two increases of 10 percent are added and not compounded: 200 * 1.2 = 240.
  EXPECT_FLOAT_EQ(card->TotalOffence(), 240);

  // All three slots are taken, so the call returns false and yet adds the skill, pushing out the
  // first offenceUp1. One increase remains, 200 * 1.1 = 220.
  EXPECT_FALSE(card->AddCommonSkill(Skill::hpUp2));
  EXPECT_THAT(card->commonSkills, ElementsAre(Skill::offenceUp1, Skill::comboPlus, Skill::hpUp2));
  EXPECT_FLOAT_EQ(card->TotalOffence(), 220);
  EXPECT_FLOAT_EQ(card->TotalHp(), 155 * 1.2f) << "10% and four reinforcements of 2.5%";
  // One reinforcement gives 10 + 2.5 = 12.5 percent, which is shown as a whole 12.
  EXPECT_THAT(SkillDatabase::Instance().Get(Skill::hpUp2).GetExplanation({0, 1, 0}),
              testing::HasSubstr("12%"));

  // The vector holds one entry for each slot, so clearing it leaves no slot at all. Adding must
  // then refuse and not push out an entry that isn't there.
  card->commonSkills.clear();
  EXPECT_FALSE(card->AddCommonSkill(Skill::hpUp2));
  EXPECT_EQ(card->GetNumSkill(), 0);
}

TEST_F(Cards, RandomSkillsAreCommonAndRareEnough) {
  Random random(1);
  for (int draw = 0; draw < 90; ++draw) {
    const CardPtr card = fighters.Create(knight0, 0);
    card->AddRandomCommonSkill(random, draw % 3);
    const SkillData& skill = SkillDatabase::Instance().Get(card->commonSkills[0]);
    // The last argument is a lower bound for the rarity, cycled through 0, 1 and 2. The drawn
    // skill may be rarer but not more common.
    EXPECT_TRUE(skill.kind != Skill::none && !skill.isUnique && skill.rarity >= draw % 3);
  }
}

TEST_F(Cards, CopiesKeepStaticButNotDynamicIncreases) {
  const CardPtr knight = fighters.Create(knight0, 0);
  knight->AddCommonSkill(Skill::offenceUp1);
  knight->dynamicIncreaseOffence = 50;
  // The skill's 20 is static and goes along, 200 + 20 = 220, while the dynamic 50 stays behind.
  EXPECT_FLOAT_EQ(knight->Copy()->TotalOffence(), 220);

  const CardPtr cat = fighters.Create(primeCat, 0);
  cat->dynamicIncreaseOffence = 7;
  EXPECT_EQ(cat->Source().kind, primeCat);
  cat->CopyFrom(*knight);
  // CopyFrom takes the knight's 220 but keeps the cat's own dynamic 7. The card also keeps its
  // identity, so Data still returns the cat itself.
  EXPECT_FLOAT_EQ(cat->TotalOffence(), 227);
  EXPECT_EQ(cat->Name(), knight->Name());
  EXPECT_EQ(cat->Data(), cat);
}

TEST_F(Cards, RaritySearchFallsBackOnlyWhenAsked) {
  Definition(knight1).rarity = 1;
  const std::array kinds{cannon3, crownCat, knight1, knight0};
  // Nothing in the list has rarity 2, so the search steps down to rarity 1 if it may. Without that
  // permission the result is empty.
  EXPECT_THAT(fighters.FindRarityFighters(kinds, 2, true), ElementsAre(knight1));
  EXPECT_THAT(fighters.FindRarityFighters(kinds, 2, false), ElementsAre());
  SaveData::Data().UnlockFighter(knight0);
  EXPECT_THAT(
      fighters.FindAcquiredRarityFightersWithoutCannon(kinds, SaveData::Data().FighterLevelDatas(), 2, true),
      ElementsAre(knight0));
}

TEST_F(Cards, KindsUnlockWithTheirDungeonUnlessPending) {
  SaveMainData& save = SaveData::Data();
  fighters.fighters = {{.kind = knight0, .unlockDungeon = 1}, {.kind = knight1, .isPending = true}};
  // With nothing achieved yet no kind qualifies, and max is returned to say that none was found.
  EXPECT_EQ(fighters.GetRandomUnlockedGachaFighter(0), max);
  save.AchievedDungeon() = 0;
  // Achieving dungeon 0 opens the kinds of dungeon 1. A pending kind stays locked although it
  // names no later dungeon.
  EXPECT_EQ(fighters.GetRandomUnlockedGachaFighter(0), knight0);
  EXPECT_FALSE(fighters.IsUnlocked(knight1));
}

TEST_F(Cards, DecksOwnTheirCardsAndRemoveByIdentity) {
  DeckDatabase::Instance().decks = {{"twins", {{"3", knight0, 1}, {"3", knight0, 1}}}};
  Deck deck = DeckDatabase::Instance().FindDeck("twins");
  const Deck copy = deck;
  const CardPtr first = deck.cards[0];
  // The copied deck has its own card objects. Its first card looks the same but is a different
  // one, so nothing is removed here.
  deck.Remove(copy.cards[0]);
  deck.Remove(deck.cards[1]);
  EXPECT_THAT(deck.cards, ElementsAre(first));
  EXPECT_EQ(copy.cards[1]->offence, 300);

  SaveData::Data().FighterLevel(knight0).level = 4;
  // Given the record's fighter levels, the deck uses level 4 in place of the level 1 in its own
  // list.
  EXPECT_EQ(
      DeckDatabase::Instance().FindDeck("twins", SaveData::Data().FighterLevelDatas(), {}).cards[0]->level,
      4);
  EXPECT_ANY_THROW(DeckDatabase::Instance().FindDeck("triplets"));
}

TEST_F(Cards, RandomDecksFollowTheirWeights) {
  Definition(knight1).rarity = 1;
  const std::array pool{primeCat, knight0, knight1};
  const std::pair<std::array<float, 5>, EFighterKind> cases[] = {
      {{1}, primeCat}, {{0, 1}, knight0}, {{0, 0, 1}, knight1}};
  for (const auto& [weights, kind] : cases) {
    const Deck deck = DeckDatabase::MakeRandomDeck(pool, weights, 8, 2, {}, 2);
    ASSERT_EQ(deck.cards.size(), 8);
    for (int i = 0; const CardPtr& card : deck.cards) {
      EXPECT_EQ(card->kind, kind);
      EXPECT_EQ(card->level, 2);
      // The first two cards carry two different numbers in rising order. The others have one
      // number, for which front and back are equal.
      EXPECT_EQ(card->numbers.front() < card->numbers.back(), i++ < 2);
    }
  }
}

TEST_F(Cards, ARunStartsWithTheCarriedKindsAmongCatsNumberedInOrder) {
  const std::vector<EFighterKind> kinds = FirstDeck{{horse0, none, archer0}}.MakeFirstDeck();
  // The empty place between the two carried kinds is skipped, and cats fill the deck up to ten
  // cards.
  EXPECT_EQ(std::ranges::count(kinds, primeCat), 8);
  EXPECT_THAT(kinds, testing::IsSupersetOf({horse0, archer0}));

  const auto player = LeaderStatus::CreatePlayerStatus(2, kinds, SaveData::Data().FighterLevelDatas(), {});
  // The player's level counts from one while the tables count from zero, so level 2 reads entry 1.
  EXPECT_EQ(player.hp, Parameters::Instance().playerHpTable[1]);
  EXPECT_THAT(player.cannonHPs,
              ElementsAre(player.maxCannonHp, Parameters::Instance().playerCannonHpTable[1]));
  ASSERT_EQ(player.deck.cards.size(), 10);
  for (int i = 0; const CardPtr& card : player.deck.cards) EXPECT_THAT(card->numbers, ElementsAre(i++));
}

TEST_F(Cards, SynthesisNeedsFiveCardsOfWhichTwoAreNoJokers) {
  // Holds the same card twice, so the check counts entries and not distinct cards.
  std::vector<CardPtr> cards(2, fighters.Create(primeCat, 0));
  cards.resize(4, fighters.Create(crownCat, 0));
  EXPECT_FALSE(Parameters::IsEnableSynthesis(cards));
  cards.push_back(cards.back());
  EXPECT_TRUE(Parameters::IsEnableSynthesis(cards));
  // Still five cards, but now just one is no joker, which rules out synthesis and leaves deletion
  // allowed.
  cards.front() = cards.back();
  EXPECT_FALSE(Parameters::IsEnableSynthesis(cards));
  EXPECT_TRUE(Parameters::IsEnableDeleteCard(cards));
}

}  // namespace
}  // namespace Chainkeep
