/*
 * Checks what merging two cards yields: its numbers, rarity, skills, kind and level. Merge hands
 * the pair, the kinds that may come out and the record's fighter levels to the synthesis code. The
 * outcome is partly random, so the tests repeat the merge and compare either the set of allowed
 * results or the observed shares.
 */
#include "collection/picker/card_select_scene_manager.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/save/save_data.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using enum EFighterKind;
using testing::AnyOf;
using testing::ElementsAre;

class Synthesis : public WorldTest {
 protected:
  Synthesis() {
    // The record's level 5 differs from the level 2 that Card gives, so a merged card shows which
    // of the two it took.
    for (const EFighterKind kind : ONE_OF_EACH_RARITY) SaveData::Data().FighterLevel(kind).level = 5;
  }

  static CardPtr Card(EFighterKind kind, std::vector<int> numbers = {0}) {
    CardPtr card = FighterDatabase::Instance().Create(kind, 2);
    card->numbers = std::move(numbers);
    return card;
  }

  static CardPtr Merge(const CardPtr& a, const CardPtr& b,
                       std::span<const EFighterKind> kinds = ONE_OF_EACH_RARITY) {
    return CardSynthesisSceneManager::Synthesize(*a, *b, kinds, SaveData::Data().FighterLevelDatas());
  }

  static constexpr std::array ONE_OF_EACH_RARITY{knight0, knight1, knight2, horse2};
};

TEST_F(Synthesis, KeepsTwoDifferentNumbersWheneverThereAreTwo) {
  // A single merge could pass by luck, so each case is repeated. Three different numbers give
  // three possible pairs, while 4 with 4 leaves just the one number.
  for (int i = 0; i < 40; ++i) {
    EXPECT_THAT(Merge(Card(knight0, {4}), Card(knight0, {4}))->numbers, ElementsAre(4));
    EXPECT_THAT(Merge(Card(knight0, {6, 2}), Card(knight0, {6}))->numbers, ElementsAre(2, 6));
    EXPECT_THAT(Merge(Card(knight0, {1, 9}), Card(knight0, {5}))->numbers,
                AnyOf(ElementsAre(1, 5), ElementsAre(1, 9), ElementsAre(5, 9)));
  }
}

TEST_F(Synthesis, DrawsTheRarityAroundThatOfThePair) {
  constexpr int DRAWS = 1400, DRAWS_PER_FOURTEENTH = DRAWS / 14;
  struct Case {
    EFighterKind a, b;
    std::array<int, MAX_RARITY> fourteenths;
  };
  for (const auto& [a, b, fourteenths] :
       {Case{knight0, knight0, {5, 9, 0, 0}}, Case{knight1, knight2, {0, 0, 10, 4}},
        Case{horse2, horse2, {0, 0, 0, 14}}}) {
    std::array<int, MAX_RARITY> counts{};
    for (int i = 0; i < DRAWS; ++i) ++counts.at(Merge(Card(a), Card(b))->Rarity());
    for (int rarity = 0; rarity < MAX_RARITY; ++rarity) {
      // A share of 5 fourteenths means about 5 * 100 = 500 of the 1400 draws, give or take 60. A
      // rarity with no share gets a tolerance of 0, so one stray card fails the test.
      EXPECT_NEAR(counts[rarity], fourteenths[rarity] * DRAWS_PER_FOURTEENTH, fourteenths[rarity] ? 60 : 0);
    }
  }
}

TEST_F(Synthesis, InheritsTheSkillsThatFitWithTheirBonuses) {
  const CardPtr a = Card(knight0), b = Card(knight0);
  a->commonSkills = b->commonSkills = {EFighterSkillKind::hpUp1, EFighterSkillKind::hpUp1};
  const CardPtr merged = Merge(a, b);
  EXPECT_THAT(merged->commonSkills, ElementsAre(EFighterSkillKind::hpUp1, EFighterSkillKind::hpUp1));
  EXPECT_GT(merged->staticIncreaseHp, 0);
  // The level comes from the record's entry for the drawn kind, not from the level 2 of the
  // parents.
  EXPECT_EQ(merged->level, 5);
}

TEST_F(Synthesis, WithoutAnOwnedKindTheFirstCardsKindAndLevelStay) {
  // The one candidate, ninja0, is not owned, so no kind can be drawn. The first card then supplies
  // kind and level, while the numbers still come from both.
  const CardPtr merged = Merge(Card(spear1, {1}), Card(knight0, {2}), std::array{ninja0});
  EXPECT_EQ(merged->kind, spear1);
  EXPECT_EQ(merged->level, 2);
  EXPECT_THAT(merged->numbers, ElementsAre(1, 2));
}

TEST(NumberChange, WrapsRoundBothEnds) {
  // Digits are taken modulo ten and keep their order: 9 + 3 = 12 becomes 2, and 0 - 2 becomes 8.
  EXPECT_THAT(CardSelectSceneManager::ChangeNumber(std::array{0, 9}, 3), ElementsAre(3, 2));
  EXPECT_THAT(CardSelectSceneManager::ChangeNumber(std::array{0, 9}, -2), ElementsAre(8, 7));
}

}  // namespace
}  // namespace Chainkeep
