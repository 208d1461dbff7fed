/*
 * Plays one card into a prepared chain for each row of a table and compares the resulting stats,
 * mana, healing and damage with the row. A row names just what its relics change, and the defaults
 * of the expected outcome check that nothing else moved. The relics go into the player's status
 * before the battle begins, since that is where they take hold. The pulses count how many relics
 * announced that they acted.
 */
#include "data/relics/relic_database.h"
#include "support/battle_test.h"

namespace Chainkeep {
namespace {

using enum ERelicKind;

/// What the third card of a chain comes to. Without relics every stat is 100.
struct Outcome {
  // Also the values of the played card, so a row without an effect on a stat expects it unchanged.
  float offence = 100, hp = 100, speed = 100, attackSpeed = 100, range = 1.25f;
  // The card continues the chain and costs 1 of the 6 mana; a row that breaks the chain costs 2
  // and expects 4.
  float mana = 5, gaugeRate = 1, allyHp = 50;
  float damage = 0;  ///< Of its attack, beyond its offence.
  int pulses = 1;
};

struct RelicCase {
  const char* name;
  // A relic that acts per card or per combo is multiplied: the deck has three clubs and one heart,
  // and the combo becomes 3. One copy per club adds 30, and two copies add 45.
  std::vector<ERelicKind> relics;  ///< Each is worth 10, and two copies 15.
  Outcome expected;
  // Numbers are stored one lower than the case names say: 4 is the Five, and 2 with 9 is
  // ThreeAndTen.
  std::vector<int> numbers{4};  ///< The card is a spade, played after a shown 4.
  float mana = 6;
};

// Some rows rest on order or on what does not happen. A suit missing from the deck still pulses.
// Full mana is judged after the cost, so 10 becomes 9 and fails, unless a combo relic first gives
// 1 back. The extra damage of the last rows is added to the attack and leaves the offence alone.
const RelicCase CASES[] = {
    {"OffencePerClubInTheDeck", {clubAttackUp}, {.offence = 130}},
    {"CopiesActOnceAtTheirLevel", {clubHpUp, none, clubHpUp}, {.hp = 145}},
    {"MajorAndMinorActApart", {clubHpUp, clubHpUpMinor}, {.hp = 160, .pulses = 2}},
    {"AttackSpeedPerHeart", {heartAttackSpeedUpMinor}, {.attackSpeed = 110}},
    {"SpeedPerSuit", {heartSpeedUp, diamondSpeedUp}, {.speed = 110, .pulses = 2}},
    {"RangeBeyondArmsLength", {clubAttackRangeUp}, {.range = 1.55f}},
    {"OffencePerCombo", {comboAttackUp}, {.offence = 130}},
    {"SpeedPerCombo", {comboSpeedUpMinor}, {.speed = 130}},
    {"HpPerCombo", {comboHpUpMinor}, {.hp = 130}},
    {"ComboGivesMana", {comboManaRecover}, {.mana = 6}},
    {"ComboHeals", {comboHpRecover}, {.allyHp = 60}},
    {"BrokenChainGivesNothing",
     {comboAttackUp, comboManaRecover, comboHpRecover},
     {.mana = 4, .pulses = 0},
     {8}},
    {"Five",
     {num123AttackUp, num456AttackUp, numLess5AttackUp, numMore6AttackUp},
     {.offence = 120, .pulses = 2}},
    {"ThreeAndTen",
     {num123AttackUp, num789AttackUp, numMore6AttackUpMinor},
     {.offence = 120, .pulses = 2},
     {2, 9}},
    {"JokerHasNoNumber", {num123AttackUp, numLess5AttackUp, doubleNumberAttackUp}, {.pulses = 0}, {-1}},
    {"TwoNumbers", {doubleNumberAttackUp}, {.offence = 110}, {4, 7}},
    {"FasterMana", {manaSpeedUp}, {.gaugeRate = 1.1f, .pulses = 0}},
    {"SuitGivesMana", {spadeManaRecover, clubManaRecover}, {.mana = 6}},
    {"SuitHeals", {spadeHpRecoverMinor, heartHpRecover}, {.allyHp = 60}},
    {"ManaIsJudgedAfterPaying", {manaFullAttackUp}, {.mana = 9, .pulses = 0}, {4}, 10},
    {"FullMana", {comboManaRecover, manaFullAttackUp}, {.offence = 110, .mana = 10, .pulses = 2}, {4}, 10},
    {"FullHp", {hpFullAttackUp}, {.damage = 10, .pulses = 0}},
    {"ExtraDamage", {additionalAttackOnAttack}, {.damage = 10, .pulses = 0}},
    {"TableRelicsNeedATable", {fullComboCannonAttackUp, continueComboOnDiscarding}, {.pulses = 0}},
};

using RelicTest = BattleCaseTest<RelicCase>;

TEST_P(RelicTest, HasItsEffect) {
  const RelicCase& c = GetParam();
  // Writes to the shared database, giving every relic the same value of 10 so that the rows can be
  // calculated by hand.
  for (RelicData& relic : RelicDatabase::Instance().relics) relic.parameters = {{.value = 10}};
  // The index is the number of copies, so a second copy adds half as much as the first.
  parameters.relicLevelScale = {0, 1, 1.5f};
  const CardPtr club = Card({.suit = EFighterSuit::club});
  setup.player.status.deck.cards = {club, club, club, Card({.suit = EFighterSuit::heart})};
  setup.player.status.relics = c.relics;
  Begin();
  // A handler left over from the first start would act twice and spoil the stats and the pulse
  // count.
  Begin();  // The first battle's handlers must be gone.
  int pulses = 0;
  // Subscribed after the battle has begun, so that just the pulses caused by the play are counted.
  player.RelicPulsed().Subscribe(battle, [&] { ++pulses; });
  BattleFighter& target = Place(ENEMY, 0, 1, {.hp = 1000});
  BattleFighter& ally = Place(PLAYER, 2, 0);
  ally.SetHP(50, 100);
  player.Gauge().SetMana(c.mana);
  // The next card in the chain makes the combo 3, which gives the per-combo relics a factor of
  // three.
  player.Combos().SetCombo(2);
  // A stored 3 is the shown 4, so the default card continues it and the 8 in the table breaks it.
  player.GetChantField().ChangeNumber({3});

  BattleFighter& fighter = Play(Card({.offence = 100,
                                      .speed = 100,
                                      .attackSpeed = 100,
                                      .range = 1.25f,
                                      .suit = EFighterSuit::spade,
                                      .numbers = c.numbers}));
  fighter.GoToAttack(target);
  fighter.Attack();
  Step();

  const Outcome& e = c.expected;
  // The order must match the expected values below, since the two lists are compared by position.
  // The last value is the damage the target took beyond the fighter's offence.
  const std::array actual{
      fighter.GetOffence(),       fighter.MaxHP(),       fighter.Speed(),
      fighter.AttackSpeed(),      fighter.AttackRange(), Mana(),
      player.Gauge().SpeedRate(), ally.GetHP(),          1000 - target.GetHP() - fighter.GetOffence()};
  EXPECT_THAT(actual,
              testing::Pointwise(testing::FloatNear(1e-3f), {e.offence, e.hp, e.speed, e.attackSpeed, e.range,
                                                             e.mana, e.gaugeRate, e.allyHp, e.damage}));
  EXPECT_EQ(pulses, e.pulses);
}

INSTANTIATE_TEST_SUITE_P(Relics, RelicTest, testing::ValuesIn(CASES), CASE_NAME);

}  // namespace
}  // namespace Chainkeep
