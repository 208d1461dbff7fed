/*
 * Gives one fighter a skill, lets a small scene run for some seconds and measures a single number,
 * row by row. The scene is laid out so that the skill's reach, chance and timing can be read from
 * the hit points, states or positions around the user. Pulling and mana pods need other layouts
 * and have tests of their own.
 */
#include "battle/engine/gimmicks/gimmicks.h"
#include "support/battle_test.h"

namespace Chainkeep {
namespace {

using enum EFighterSkillKind;
using State = BattleFighter::EState;

/// The fighter with the skill, who attacks once a second for 10, and those around it; all have 100 hit
/// points.
struct Scene {
  BattleFighter& user;
  BattleFighter& target;     ///< 0.25 ahead.
  BattleFighter& bystander;  ///< An enemy on the next lane, out of reach.
  BattleFighter& ally;       ///< Beside the user, down to 50.
  Battle& battle;
};

/// Its members keep the order in which the rows below read.
struct SkillCase {  // NOLINT(clang-analyzer-optin.performance.Padding)
  // A row can be worked out by hand: the user attacks at 1 s, 2 s and so on, and the time stops
  // between attacks. A chance of 101 is certain.
  const char* name;
  EFighterSkillKind skill;
  std::vector<float> params;
  float seconds;
  float (*measure)(Scene&);
  float expected;
};

float TargetHp(Scene& s) { return s.target.GetHP(); }
float TargetState(Scene& s) { return static_cast<float>(s.target.State()); }
// Packs two readings into one number: 85'100 means that the target has 85 and the bystander 100.
float BothHps(Scene& s) { return s.target.GetHP() * 1000 + s.bystander.GetHP(); }
float NumFighters(Scene& s) { return static_cast<float>(s.battle.FighterManager().Fighters().size()); }
float GaugeRate(Scene& s) { return s.battle.Player().Gauge().SpeedRate(); }
float HpAfterHit(Scene& s) {
  // Hits the user directly, so that a row can check a defence without waiting for an enemy's
  // attack.
  s.user.Damage(40, nullptr, ETeam::enemy, 0);
  return s.user.GetHP();
}

// Some figures come from small sums. The charge is ready at 2.5 s and triples just the attack at 3
// s. At a distance of 0.25 the factor is 2 - 0.25, so 10 becomes 17.5. Poison of 6.9 loses its
// fraction, and growth compounds as 100 * 1.1 * 1.1. Healing gives 70 + 100, since the healer
// skips its attack. The meteor deals 20 on the middle lane and half beside it.
const SkillCase CASES[] = {
    {"NoSkill", none, {}, 2.5f, TargetHp, 80},
    {"DamageIsCut", rarelyDamageHalf, {2, 0.75f}, 0, HpAfterHit, 90},
    {"DamageIsCutOnlyByChance", rarelyDamageHalf, {0, 0.75f}, 0, HpAfterHit, 60},
    {"OneAttackIsCharged", chargeAttack, {2.5f, 3}, 4.5f, TargetHp, 100 - 10 - 10 - 30 - 10},
    {"ChargesDoNotStack", chargeAttack, {0.2f, 3}, 1.5f, TargetHp, 70},
    {"CloserHurtsMore", theCloserDamage, {1, 2}, 1.5f, TargetHp, 82.5f},
    {"AreaSpell", rangeAttack, {2, 0.5f, 1.5f}, 3.5f, BothHps, 85'085},
    {"HealsBeforeItAttacks",
     rangeHeal,
     {2},
     1.5f,
     [](Scene& s) { return s.ally.GetHP() + TargetHp(s); },
     170},
    {"Poisons", poisonOnAttack, {6.9f}, 1.5f, [](Scene& s) -> float { return s.target.Poison(); }, 6},
    {"Bashes", rarelyBash, {2}, 1.5f, TargetState, static_cast<float>(State::bendingBack)},
    {"Paralyses", paralyseOnAttack, {101}, 1.5f, TargetState, static_cast<float>(State::paralysed)},
    {"Freezes", freezeOnAttack, {101}, 1.5f, TargetState, static_cast<float>(State::freeze)},
    {"Grows", graduallyHpUp, {0.1f}, 2.5f, [](Scene& s) { return s.user.GetHP(); }, 121},
    {"MeteorFallsOnTheMiddleLane", meteoFall, {200}, 0.9f, BothHps, 90'080},
    {"HolySwordStrikesTheNearestFirst", holySword, {1, 150}, 0.04f, BothHps, 85'100},
    {"HolySwordStrikesAllInRange", holySword, {1, 150}, 0.5f, BothHps, 85'085},
    {"HolySwordSparesTheDistant", holySword, {0.3f, 150}, 0.5f, BothHps, 85'100},
    {"Pushes", pushToOtherLine, {101}, 2.2f, [](Scene& s) -> float { return s.target.LineIndex(); }, 1},
    {"ClonesDoNotClone", doppelganger, {1, 2}, 6, NumFighters, 6},
    {"SpeedsTheGaugeUp", summonGaugeSpeedUp, {20}, 0, GaugeRate, 1.2f},
    {"SpeedsTheGaugeUpUntilDeath",
     summonGaugeSpeedUp,
     {20},
     0,
     [](Scene& s) { return s.user.Death() * GaugeRate(s); },
     1},
};

using SkillCaseTest = BattleCaseTest<SkillCase>;

TEST_P(SkillCaseTest, HasItsEffect) {
  const SkillCase& c = GetParam();
  Begin();
  BattleFighter& bystander = Place(ENEMY, 1, 0.25f);
  // The tiny speed keeps the target practically in place, so its distance stays at 0.25.
  BattleFighter& target = Place(ENEMY, 0, 0.25f, {.speed = 1e-3f});
  BattleFighter& ally = Place(PLAYER, 0, -0.1f);
  // The wounded ally gives a healer something to do in place of its attack.
  ally.SetHP(50, 100);
  BattleFighter& user = Place(PLAYER, 0, 0, {.attackSpeed = 100, .skill = c.skill, .params = c.params});
  world.Run(c.seconds);
  Scene scene{user, target, bystander, ally, battle};
  EXPECT_NEAR(c.measure(scene), c.expected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillCaseTest, testing::ValuesIn(CASES), CASE_NAME);

using SkillTest = BattleTest;

TEST_F(SkillTest, APullMovesWhatCanMoveAndLeavesNoMark) {
  Begin();
  // Has a speed, if a small one; the other enemy is placed without one and must stay on its lane
  // when it is pulled.
  const BattleFighter& mobile = Place(ENEMY, 1, 0.5f, {.speed = 1});
  const BattleFighter& rooted = Place(ENEMY, 1, -0.9f);
  const CardPtr puller = Card({.attackSpeed = 100, .range = 0.5f, .skill = pullToMyLine, .params = {101}});
  Place(PLAYER, 0, 0.4f, puller);
  Place(PLAYER, 0, -1, puller);
  world.Run(1.5f);
  EXPECT_THAT(view.marks, testing::ElementsAre(EEffect::seduced));
  // The pull is still under way here. It has to finish and remove its mark although the battle
  // clock stands still.
  battle.Clock().Pause();
  world.Run(1);
  EXPECT_EQ(mobile.LineIndex(), 0);
  // Compared exactly, since a pulled fighter has to end on the lane's centre and not merely near
  // it.
  EXPECT_EQ(mobile.Position().x, Field::LaneX(0));
  EXPECT_EQ(rooted.LineIndex(), 1);
  EXPECT_THAT(view.marks, testing::IsEmpty());
}

TEST_F(SkillTest, APodPaysItsFinderAndABoxedOneItsBreaker) {
  Card({.skill = gainMana, .params = {3}});
  Begin();
  CreateGimmick(battle, {0, 3, EFighterKind::manaPod0});
  // The enemy walks into the open pod and earns its mana, while the player earns that of the pod
  // in the box by breaking it.
  Place(ENEMY, 0, 0);
  Hit(CreateGimmick(battle, {2, 3, EFighterKind::cardboard0, "manaPod0"}), 1e6f, PLAYER);
  // The mana does not arrive at once: after 0.6 s the player still has none, and by 0.9 s both
  // sides have their 3.
  world.Run(0.6f);
  EXPECT_NEAR(Mana(), 0, 1e-3);
  world.Run(0.3f);
  EXPECT_NEAR(Mana(), 3, 1e-3);
  EXPECT_NEAR(enemy.Gauge().Mana().Value(), 3, 1e-3);
}

}  // namespace
}  // namespace Chainkeep
