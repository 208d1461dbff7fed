/*
 * Checks how an AI turns the state of its card table into a play, a reset or a wait. Most tests
 * lay chosen cards on a recording table, then either run one scoring rule on it and read the
 * values, or give a list of factors to an AI, run the world and read back which actions it took.
 * Two tests look at the table's own side: one plays a headless table inside a battle, the other
 * sees relics reach a table as the battle begins. Settings such as canReset stay on the staged
 * table until the test changes them.
 */
#include "battle/engine/gimmicks/gimmicks.h"
#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "battle/table/ai/evaluation_func_ai.h"
#include "battle/table/ai/table.h"
#include "support/battle_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using Values = ActionEvaluationValues;

/// A table whose cards lie as the test says, and which only writes down what is done to it.
struct StagedTable final : ITable, IBattleDeck {
  Task<> PlayCard(int index, int line) override { return Do(fmt::format("play {} on {}", index, line)); }
  Task<> Reset() override { return Do("reset"); }
  Task<> Do(std::string action) {
    // Written down before the wait, so an action counts from its start even if the run ends during
    // its delay.
    actions.push_back(action);
    co_await Delay(actionSeconds);
  }
  // An empty slot is a null card, which makes it unplayable. Mana and numbers play no part here,
  // so a test can offer a card that does not continue the chain.
  bool CanPlayCard(int index) const override { return hand[index]; }
  bool CanReset() const override { return canReset; }
  void SetIsKeepComboOnTrash(bool isKeep) override { keepsCombo = isKeep; }
  void IncreaseFullComboOffenceByRate(float rate) override { cannonRate = rate; }
  const ManaGauge& Gauge() const override { return gauge; }
  const IBattleDeck& BattleDeck() const override { return *this; }
  const Reactive<int>& NumCombos() const override { return combo; }
  const ChainNumbers& CurrentNumbers() const override { return numbers; }
  Cards Hands() const override { return hand; }
  Cards Stack() const override { return {}; }
  Cards Trash() const override { return {}; }
  IBattleCard* StackTop() const override { return top; }

  Cards hand;
  IBattleCard* top = nullptr;
  ChainNumbers numbers;
  Reactive<int> combo;
  ManaGauge gauge{10};
  bool canReset = false, keepsCombo = false;
  float actionSeconds = 0, cannonRate = 0;
  std::vector<std::string> actions;
};

class CardAITest : public BattleTest {
 protected:
  // Stands for no card. The deck below holds the numbers 0 to 9 in order, so a number is also its
  // card's index, and 99 lies outside them.
  static constexpr int EMPTY = 99;

  CardAITest() { Begin(); }

  void Stage(int last, std::vector<int> hand, int top = EMPTY) {
    // The table gets bare pointers; the fixture's deck owns the cards and must outlive their use.
    const auto card = [&](int number) { return number == EMPTY ? nullptr : cards.cards[number].get(); };
    table->numbers = {last};
    table->hand.clear();
    std::ranges::transform(hand, std::back_inserter(table->hand), card);
    table->top = card(top);
  }

  template <class Rule>
  Values Score(Rule rule) {
    // The line weights start at zero, so the values that come back are the rule's own work.
    return EvaluationFactor(rule).Evaluate(Values::FromLineWeights({0, 0, 0}, 3), *table, player);
  }
  // Reads the diagonal, slot 0 in lane 0 up to slot 2 in lane 2, which gives one value per card
  // for rules that judge the card and not the lane.
  std::vector<float> BySlot(auto rule) {
    const Values values = Score(rule);
    return {values.chant[0][0], values.chant[1][1], values.chant[2][2]};
  }

  /// What an AI does in so many seconds.
  std::vector<std::string> Actions(const EvaluationFactors& factors, float seconds = 1.1f) {
    const auto ai = std::make_shared<EvaluationFuncAI>(factors, table);
    ai->Init({}, 0, 0, player);
    player.ChangeAI(ai);
    world.Run(seconds);
    // Empties the record as it is read, so the next call gives only its own actions.
    return std::exchange(table->actions, {});
  }

  Deck cards = DeckOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  std::shared_ptr<StagedTable> table = std::make_shared<StagedTable>();
};

TEST_F(CardAITest, TheHeadlessTablePaysKeepsItsCardsAndChainsAcrossAReset) {
  setup.player.status.cannonOffence = 100;
  // The fixture's constructor has already begun a battle, so a change to the setup needs a new one
  // to take effect.
  Begin();
  Table headless(DeckOf({-1, -1, -1, -1}), player);
  EXPECT_FALSE(headless.CanPlayCard(0));
  player.Gauge().SetMana(10);
  // Slot 1 is played twice in a row, so the fourth card must have been drawn into it. A reset is
  // refused until all four cards are gone.
  for (const int slot : {1, 1, 0, 2}) {
    EXPECT_FALSE(headless.CanReset());
    ASSERT_TRUE(headless.CanPlayCard(slot));
    EXPECT_FALSE(headless.PlayCard(slot, 2).IsRunning());
  }
  EXPECT_EQ(headless.NumCombos().Value(), 4);
  EXPECT_EQ(headless.BattleDeck().Trash().size(), 4);
  EXPECT_NE(fighters.GetTheHeadFighterOfTheLine(PLAYER, 2), nullptr);
  ASSERT_TRUE(headless.CanReset());
  Spawn(battle, headless.Reset());
  // The four plays and the reset together took 8 of the 10 mana.
  EXPECT_EQ(Mana(), 2);
  EXPECT_EQ(headless.NumCombos().Value(), 0);
  // The combo count is back at 0, but the last number played stays, so the chain can go on from
  // it.
  EXPECT_EQ(headless.CurrentNumbers(), std::vector{-1});
  EXPECT_THAT(headless.BattleDeck().Hands(), testing::Each(testing::NotNull()));
  EXPECT_EQ(headless.BattleDeck().Stack().size(), 1);
  world.Run(2);
  EXPECT_EQ(enemy.GetHP(), 850) << "the full combo's cannon";
}

TEST_F(CardAITest, TableRelicsReachTheTable) {
  setup.player.table = table;
  setup.player.status.relics = {ERelicKind::continueComboOnDiscarding, ERelicKind::fullComboCannonAttackUp};
  Begin();
  EXPECT_TRUE(table->keepsCombo);
  EXPECT_GT(table->cannonRate, 0);
}

TEST_F(CardAITest, TiesGoToWaitingThenToTheLowerSlotAndLane) {
  const auto leaning = [](float chant) -> EvaluationFactors {
    return {std::make_shared<EvaluationFactor<InitialFactor>>(InitialFactor{0, chant, 0})};
  };
  // Slot 0 is empty, so slot 1 is the lowest that can be played. A play worth 0 only equals
  // waiting, and waiting wins.
  Stage(0, {EMPTY, 4, 5});
  EXPECT_THAT(Actions(leaning(0)), ElementsAre());
  table->canReset = true;
  EXPECT_THAT(Actions(leaning(0.5f)), ElementsAre("reset"));
  EXPECT_THAT(Actions(leaning(1)), ElementsAre("play 1 on 0"));
  // The second action can start only 2.5 s after the first, and a third would need at least 5 s,
  // so 4 s hold two.
  table->actionSeconds = 2.5f;
  EXPECT_EQ(Actions(leaning(1), 4).size(), 2) << "it waits for each action";
}

TEST_F(CardAITest, FactorsScoreCards) {
  Stage(4, {5, EMPTY, 7});
  // After a 4, the 5 continues the chain and the 7 breaks it. The empty slot gets a value far
  // below any real card's here, so that it is not chosen.
  EXPECT_THAT(BySlot(ContinuousNumbersFactor()), ElementsAre(1, -100000, -1));
  // Half of the gauge's 10 gives 5, the same for the empty slot.
  EXPECT_THAT(BySlot(ManaFactor{0.5f}), ElementsAre(5, 5, 5));
  Stage(4, {3, 5, 7}, 6);
  EXPECT_THAT(BySlot(ExpectedCombosFactor()), ElementsAre(0, 1, 0));
  EXPECT_THAT(BySlot(ExpectedCombosFactor{1, 0, 3}), ElementsAre(1, 1, 1));
  // The 5 would follow the 4, but it lies on the stack and not in the hand.
  Stage(4, {EMPTY, 8, 6}, 5);
  EXPECT_THAT(BySlot(ExpectedCombosFactor()), ElementsAre(0, 1, 1)) << "the top card cannot go first";

  const auto jittered = RandomLineFactor().Evaluate({3, {{1, 0.5f, -1}}, 4}, *table, player);
  // The three weights come out doubled, the first with up to 0.1 on top, while the value of doing
  // nothing keeps its 3.
  EXPECT_THAT(jittered.chant[0], ElementsAre(testing::FloatNear(2.05f, 0.05f), 1, -2));
  EXPECT_EQ(jittered.doNothing, 3);
}

TEST_F(CardAITest, FactorsScoreLanes) {
  Stage(0, {1, 2, 3});
  const CardPtr card = Card();
  // Lane 0 gets three of the player's fighters, lane 1 two, and lane 2 two enemies and a gimmick,
  // so each rule should favour lane 2.
  for (int i = 0; i < 3; ++i) Place(PLAYER, 0, 0, card);
  for (int i = 0; i < 2; ++i) Place(PLAYER, 1, 0, card);
  Place(ENEMY, 2, -1, card);
  Place(ENEMY, 2, 1, card);
  CreateGimmick(battle, {2, 3, EFighterKind::manaPod1});
  EXPECT_THAT(Score(DefenseFactor()).chant[1], ElementsAre(0, -4, 6));
  EXPECT_THAT(Score(WantYouNotToAttackMyFortressFactor{3, 1}).chant[1], ElementsAre(0, 0, 3));
  EXPECT_THAT(Score(PreferGimmicksFactor{1, 5, 2}).chant[1], ElementsAre(0, 0, 5));
}

// The AI never discards, so a set that will not play a card, or reset, is stuck for good.
TEST_F(CardAITest, NoFactorSetGetsStuckOrWastesAReset) {
  table->canReset = true;
  const CardPtr card = Card();
  for (int i = 0; i < 6; ++i) Place(PLAYER, i % 3, 0, card);
  for (const AIEvaluationFactorsData& set : AIEvaluationFactorDatabase::Instance().data) {
    // The 5 does not continue from 0 and a reset is allowed, yet the last card must be played
    // first. Only the empty hand below may lead to a reset.
    Stage(0, {EMPTY, 5, EMPTY});
    EXPECT_THAT(Actions(set.Factors()), ElementsAre(testing::StartsWith("play 1"))) << set.name;
    Stage(0, {EMPTY, EMPTY, EMPTY});
    EXPECT_THAT(Actions(set.Factors()), ElementsAre("reset")) << set.name;
  }
}

}  // namespace
}  // namespace Chainkeep
