/*
 * Checks what card boxes contain, how granting one changes the record, the probability sheet and
 * the wiggle animation. The fixture replaces the box table with one row, and a test that edits row
 * changes what the next Draw sees. OpeningCardBoxCount decides between the fixed first boxes and
 * drawn ones, so the fixture starts it at 2, past the fixed ones. Draw reads the record and the
 * table anew, so a box made earlier keeps its own contents.
 */
#include "collection/boxes/treasure_box.h"

#include "collection/boxes/treasure_box_animation.h"
#include "collection/boxes/treasure_box_database.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "platform/storage/file_layer.h"
#include "support/temp_dir.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using enum EFighterKind;
using namespace testing;

// Matches kind and quantity and leaves the third field of a line open.
auto Line(auto kind, int quantity) { return FieldsAre(kind, quantity, _); }

auto OfRarity(int rarity) {
  return Truly([rarity](EFighterKind kind) {
    const FighterDatabase& fighters = FighterDatabase::Instance();
    // The test for none comes first, so that an empty line is refused before its kind is looked up
    // in the database.
    return kind != none && fighters.Get(kind).rarity == rarity && fighters.IsUnlocked(kind);
  });
}

class CardBox : public WorldTest {
 protected:
  CardBox() { save.OpeningCardBoxCount() = 2; }

  static TreasureBox Draw() { return TreasureBox(ETreasureBox::normal); }

  SaveMainData& save = SaveData::Data();
  // Assigning the list returns the table itself, so row refers to the live entry. Assigning datas
  // again would leave this reference dangling.
  TreasureBoxData& row =
      (TreasureBoxDatabase::Instance().datas = {{.kind = ETreasureBox::normal,
                                                 .baseGold = 100,
                                                 .diamonds = 3,
                                                 .increasingGoldAmount = 30,
                                                 .baseNumCards = {8, 4, 1, 2},
                                                 .increasingNumCardsAmount = {2, 0.5f, 0.25f, 0},
                                                 .rateLegend = 1}})[0];
};

TEST_F(CardBox, GrowsWithTheDungeonsAchievedAndRoundsDown) {
  // A new record counts as -1 dungeons, one step below the base: 100 - 30 = 70 gold, and cards 8 -
  // 2 = 6, 4 - 0.5 cut to 3, 1 - 0.25 cut to 0, and 2.
  EXPECT_EQ(Draw().Gold(), 70);
  EXPECT_THAT(Draw().Cards(),
              ElementsAre(Line(OfRarity(0), 6), Line(OfRarity(1), 3), Line(none, 0), Line(OfRarity(3), 2)));
  save.AchievedDungeon() = 3;
  // With 3 achieved, gold is 100 + 3 * 30 = 190, and the second and third lines are 5.5 cut to 5
  // and 1.75 cut to 1.
  EXPECT_EQ(Draw().Gold(), 190);
  EXPECT_THAT(Draw().Cards(), ElementsAre(Line(OfRarity(0), 14), Line(OfRarity(1), 5), Line(OfRarity(2), 1),
                                          Line(OfRarity(3), 2)));
}

TEST_F(CardBox, TheRarestLineIsFilledByChanceAndAlwaysKeepsItsCount) {
  row.rateLegend = 0.25f;
  int filled = 0;
  for (int i = 0; i < 400; ++i) {
    const TreasureBoxItem line = Draw().Cards().back();
    ASSERT_EQ(line.quantity, 2);
    // A line that missed its chance still has quantity 2, so emptiness has to be asked for and
    // can't be read from the count. A rate of 0.25 over 400 draws fills about 100.
    filled += !line.IsEmpty();
  }
  EXPECT_NEAR(filled, 100, 30);
}

TEST_F(CardBox, ALineWithNoKindToDrawOrANegativeCountIsEmpty) {
  // With a base of 1 the first line comes to 1 - 2 = -1, which must become an empty line and not a
  // negative count.
  row.baseNumCards[0] = 1;
  for (FighterDataSource& fighter : FighterDatabase::Instance().fighters)
    fighter.isNoGacha |= fighter.rarity == 3;
  EXPECT_THAT(Draw().Cards(), ElementsAre(Line(none, 0), Line(OfRarity(1), 3), Line(none, 0), Line(none, 0)));
}

TEST_F(CardBox, TheFirstTwoHoldFixedCardsAndGrantingMovesOnToTheNext) {
  save.OpeningCardBoxCount() = 0;
  Parameters::Instance().firstTreasure = {{horse0, 3}, {knight1, 2}};
  Parameters::Instance().secondTreasure = {{knight1, 1}};
  const TreasureBox first = Draw();
  first.Grant();
  // The flag in the third field was settled when the box was drawn, so knight1 still shows true
  // although the grant has already made it owned. In the second box, drawn afterwards, it is
  // false.
  EXPECT_THAT(first.Cards(), ElementsAre(FieldsAre(horse0, 3, false), FieldsAre(knight1, 2, true),
                                         Line(none, 0), Line(none, 0)));
  EXPECT_TRUE(save.FighterLevel(knight1).IsAcquired());
  EXPECT_EQ(save.FighterLevel(knight1).numCards, 2);
  EXPECT_EQ(save.Golds().FreeNum(), 70);
  EXPECT_EQ(save.Diamonds().FreeNum(), 3);

  EXPECT_THAT(Draw().Cards()[0], FieldsAre(knight1, 1, false));
  Draw().Grant();
  EXPECT_THAT(Draw().Cards()[0], Line(OfRarity(0), 6));
}

TEST_F(CardBox, TheDesignersSheetHasALineForEachDungeon) {
  const TempDir dir;
  std::filesystem::create_directory(dir.Path() / "data");
  row.rateLegend = 0.05f;
  TreasureBoxDatabase::Instance().PrintProbabilities(dir.Path() / "data");
  // The sheet goes to RawData beside the given directory. Its last row has five steps of growth:
  // 100 + 5 * 30 = 250 gold and 8 + 5 * 2 = 18 cards.
  EXPECT_THAT(ReadFile(dir.Path() / "RawData/罠確率.csv"),
              AllOf(StartsWith("\nnormal\n到達した塔,"), HasSubstr(",100,3,8枚,4枚,1枚,2枚(5%)\n"),
                    EndsWith(",250,3,18枚,6枚,2枚,2枚(5%)\n\n")));
}

TEST_F(CardBox, TheWiggleGoesOnUntilItIsStoppedAndThenLeavesNoTrace) {
  Node& node = root.AddChild("Cup");
  auto& wiggle = node.Add<TreasureBoxAnimation>();
  wiggle.Play();
  Step(5);
  wiggle.Play();
  Step(3 * 18 + 9);
  EXPECT_TRUE(wiggle.IsPlaying());
  EXPECT_NEAR(node.LocalScale().x, 1.05f, 0.005f);
  wiggle.Stop();
  Step(5);
  // Compared exactly, because a leftover of scale or tilt would stay on the node after the
  // animation ends.
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_EQ(node.LocalAngles(), Vec3(0));
}

}  // namespace
}  // namespace Chainkeep
