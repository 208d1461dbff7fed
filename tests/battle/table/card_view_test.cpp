/*
 * Checks what cards and the auto battle button show on the screen, mostly by calling the view,
 * running the world for part of an animation and looking at its child nodes by name. The times in
 * the tests lie on either side of the moment at which a picture should change, so they depend on
 * the lengths of the animations.
 */
#include "battle/engine/battle.h"
#include "battle/table/cards/special_card_field.h"
#include "battle/table/play/auto_battle_button.h"
#include "data/cards/card_face.h"
#include "data/save/save_data.h"
#include "support/expected_error.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

class CardViewTest : public WorldTest {
 protected:
  // The part must exist, since the found node is used without a check.
  bool Shows(std::string_view part) { return view.GetNode().Find(part)->IsActive(); }

  BattleCardView& view = AddBattleCardView(world.Root(), "Card");
};

TEST_F(CardViewTest, AFlipChangesSidesHalfWayAndCanBeTurnedRound) {
  int completions = 0;
  const auto count = [&completions] { ++completions; };
  // Three flips are begun and each cuts off the one before, so only the last may report its
  // completion. The times 0.1 s and 0.2 s lie before and after the middle of the second flip.
  view.TurnFront(count);
  view.TurnBack(count);
  world.Run(0.1f);
  EXPECT_FALSE(Shows("Back"));
  world.Run(0.1f);
  EXPECT_TRUE(Shows("Back"));

  view.TurnFront(count);
  world.Run(0.4f);
  EXPECT_TRUE(Shows("Face") && !Shows("Back"));
  EXPECT_NEAR(view.GetNode().LocalAngles().y, 0, 0.01f);
  EXPECT_EQ(completions, 1);
}

TEST_F(CardViewTest, TheComboMarkCountsAndGoesAtZero) {
  const Label& percent = view.GetNode().Find("Percent")->Require<Label>();
  // The fraction is dropped, not rounded: 15.9 ends as 15%.
  view.SetComboEffect(0, 15.9f, WHITE);
  world.Run(0.5f);
  EXPECT_EQ(percent.GetText(), "15%");
  EXPECT_TRUE(Shows("ComboUp"));
  view.SetComboEffect(15, 0, WHITE);
  world.Run(0.5f);
  EXPECT_FALSE(Shows("ComboUp"));
}

TEST_F(CardViewTest, SpecialCardsAreJokersFromAPool) {
  Battle battle;
  SaveData::Data().FighterLevel(EFighterKind::crownCat).level = 0;
  Node& node = world.Root().AddChild("Specials");
  auto& pool =
      node.Add<Tova::SceneObjectPool>([&](Node& card) { BattleCardController::Build(card, battle); }, 4);
  // The pool is filled first, because ReadyCards takes its cards from it. Three of the four become
  // active.
  pool.CreatePool();
  auto& field = node.Add<SpecialCardField>();
  field.ReadyCards(pool);
  EXPECT_EQ(field.NumActiveCards(), 3);
  EXPECT_EQ(node.GetInChildren<CardFace>()->Number(), "*");
}

TEST_F(CardViewTest, TheAutoButtonKeepsItsLabelForAnUnknownMode) {
  const auto button = AddButton(world.Root(), "Auto", "");
  AutoBattleButton& autoButton = button.With<AutoBattleButton>(*button);
  autoButton.InvalidateView(3);
  // Set up only after the valid call, so that the error must come from mode 5. The label then
  // still shows what mode 3 wrote.
  const ExpectedError error("Illegal auto_battle : 5");
  autoButton.InvalidateView(5);
  EXPECT_EQ(button->GetLabel().GetText(), "Auto\nx 4");
}

}  // namespace
}  // namespace Chainkeep
