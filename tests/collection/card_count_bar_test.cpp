/*
 * Checks the text and fill of a card count bar, both when set at once and when it slides. The
 * fixture holds 11 cards where 10 are needed, and Shown reads the fill share and the label
 * together, so that one comparison covers both.
 */
#include "collection/cards/card_count_bar.h"

#include "data/fighters/fighter_database.h"
#include "data/progress/fighter_level_data.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

class CardBar : public WorldTest {
 protected:
  CardBar() {
    FighterDatabase& fighters = FighterDatabase::Instance();
    fighters.firstLevels.fill(2);
    // The knight gets level 2 with its first cards, and entry 3 is what it needs to reach level 3.
    fighters.needAmountsForLevel[fighters.Get(EFighterKind::knight2).rarity].cards[3] = 10;
    knight.AddCards(11);
  }

  std::pair<float, std::string> Shown() const {
    Node& node = bar.GetNode();
    return {node.Require<FillBar>().Value(), std::string(node.Find("Count")->Require<Label>().GetText())};
  }

  FighterLevelData knight{EFighterKind::knight2};
  Widget<CardCountBar> bar = AddCardCountBar(root);
};

TEST_F(CardBar, ShowsTheTrueCountAndSlidesFromNoHigherThanItsStartingShare) {
  bar->SetProgressBar(knight);
  EXPECT_EQ(Shown(), std::pair(1.f, std::string("11 / 10")));

  bar->SlideToProgressBarAnimation(knight, 2);
  // The text goes back by the 2 new cards, 11 - 2 = 9, but the fill starts at 0.6 and not at 0.9.
  EXPECT_EQ(Shown(), std::pair(0.6f, std::string("9 / 10"))) << "9 of 10 would show no slide";
  world.Run(1);
  EXPECT_EQ(Shown(), std::pair(1.f, std::string("11 / 10")));

  bar->SlideToProgressBarAnimation(5, 0, 5);
  world.Run(1);
  EXPECT_EQ(Shown(), std::pair(0.f, std::string("0 / 5")));
}

TEST_F(CardBar, IsFullAtTheTopLevelWhateverIsHeld) {
  // At the last level there is no next amount to divide by, so the bar stays full before and after
  // the slide.
  knight.level = MAX_UNIT_LEVEL - 1;
  bar->SlideToProgressBarAnimation(knight, 2);
  EXPECT_EQ(Shown(), std::pair(1.f, std::string("MAX")));
  world.Run(1);
  EXPECT_EQ(Shown(), std::pair(1.f, std::string("MAX")));
}

}  // namespace
}  // namespace Chainkeep
