/*
 * Places single fighters on the lanes of a running battle and checks how they march, choose
 * targets, take damage and die. Position, birth order and the stats on the card decide the
 * outcome, so the order of the Place calls is part of several tests. Unless a card says otherwise,
 * a fighter has 100 hit points and an attack deals 10. Fighters that may vanish are held by a
 * handle, the others by reference.
 */
#include "battle/engine/attacks/attack_range_detection.h"
#include "battle/engine/gimmicks/gimmicks.h"
#include "support/battle_test.h"

namespace Chainkeep {
namespace {

using enum EAttackObjKind;
using State = BattleFighter::EState;
using testing::ElementsAre;

class FighterTest : public BattleTest {
 protected:
  FighterTest() { Begin(); }

  /// The damage that one attack at `target` deals to each of the others.
  std::vector<float> DamageOfOneAttack(BattleFighter& attacker, IDamagable& target,
                                       std::vector<IDamagable*> others) {
    // The vector first holds the hit points before the attack and then has those after it
    // subtracted, so the results keep the order of `others`. The target's own damage appears only
    // if it is in that list too.
    std::vector<float> damage;
    damage.reserve(others.size());
    for (const IDamagable* other : others) damage.push_back(other->GetHP());
    attacker.GoToAttack(target);
    attacker.Attack();
    // Gives a shot time to reach what it hits before the hit points are read again.
    world.Run(1);
    for (size_t i = 0; i < others.size(); ++i) damage[i] -= others[i]->GetHP();
    return damage;
  }
};

TEST_F(FighterTest, MarchesAtHalfSpeedBeyondItsTerritory) {
  const BattleFighter& runner = Place(PLAYER, 0, Field::PLAYER_EDGE_Z, {.speed = 500});
  const BattleFighter& opponent = Place(ENEMY, 2, Field::ENEMY_EDGE_Z, {.speed = 250});
  world.Run(2);
  // A speed of 500 covers 0.5 a second. The runner takes the first 0.5 in one second, then leaves
  // its territory and manages 0.25 in the next. The opponent covers 0.25 a second and stays on its
  // own ground throughout.
  EXPECT_NEAR(runner.Position().z - Field::PLAYER_EDGE_Z, 0.75, 0.02);
  EXPECT_NEAR(Field::ENEMY_EDGE_Z - opponent.Position().z, 0.5, 0.02);
}

TEST_F(FighterTest, AttacksTheFirstBornAheadAtItsOwnPace) {
  // The birth order is deliberate: the far enemy is born before the near one and is therefore
  // attacked first. The oldest is behind the attacker and does not count.
  const BattleFighter& passed = Place(ENEMY, 1, -0.1f);
  const BattleFighter& far = Place(ENEMY, 1, 0.4f);
  const BattleFighter& near = Place(ENEMY, 1, 0.1f);
  const BattleFighter& attacker = Place(PLAYER, 1, 0, {.attackSpeed = 200});
  // An attack speed of 200 means two attacks a second, so four hits of 10 fit in and take the far
  // enemy from 100 to 60.
  world.Run(2.2f);
  EXPECT_THAT((std::array{passed.GetHP(), far.GetHP(), near.GetHP(), attacker.GetHP()}),
              ElementsAre(100, 60, 100, 100));
}

TEST_F(FighterTest, KeepsToTheFortressWhenADefenderTurnsUp) {
  Place(PLAYER, 0, enemy.Position().z - 0.55f, {.attackSpeed = 100});
  world.Run(1.1f);
  // The defender arrives after the first hit on the fortress. The second hit still goes to the
  // fortress, which leaves it at 980.
  const BattleFighter& defender = Place(ENEMY, 0, enemy.SummonPos(0).z);
  world.Run(1.1f);
  EXPECT_EQ(enemy.GetHP(), 980);
  EXPECT_EQ(defender.GetHP(), 100);
  EXPECT_THAT(view.sounds, ElementsAre("damage_fort2", "damage_fort1"));
}

TEST_F(FighterTest, DiesOnceForGoodAndLingersForThirtyTwoSteps) {
  // Needs a handle, since the fighter is gone after the last step and the handle then tests false.
  const Handle victim(Place(ENEMY, 1, 0, {.speed = 100}));
  int deaths = 0;
  victim->OnDeath().Subscribe(battle, [&] { ++deaths; });
  Hit(*victim, 100);
  // A second fatal hit, a bash, a paralysis and a heal must neither revive the dying fighter nor
  // report its death again.
  Hit(*victim, 100);
  victim->Bash(0.2f);
  victim->Paralyse(0.1f);
  victim->HealHP(50);
  Step(31);
  EXPECT_EQ(victim->State(), State::deading);
  EXPECT_EQ(victim->GetHP(), 0);
  Step();
  EXPECT_FALSE(victim);
  EXPECT_EQ(deaths, 1);
}

TEST_F(FighterTest, WornDurabilityKnocksBackNoFartherThanTheEdge) {
  BattleFighter& fighter = Place(ENEMY, 1, Field::ENEMY_EDGE_Z - 0.2f, {.speed = 1, .durability = 2});
  // A durability of 2 absorbs the first hit, and the second knocks the fighter back. The push of
  // 0.5 from a place 0.2 short of the edge would carry it 0.3 past, so it is stopped at the edge.
  for (const State expected : {State::marching, State::bendingBack}) {
    fighter.Damage(1, nullptr, PLAYER, 0.5f);
    Step();
    EXPECT_EQ(fighter.State(), expected);
  }
  world.Run(1.3f);
  // While it is being thrown back, opponents cannot pick it as a target.
  EXPECT_FALSE(fighter.IsDetectableByOpponents());
  world.Run(0.2f);
  EXPECT_TRUE(fighter.IsMarching());
  EXPECT_NEAR(fighter.Position().z, Field::ENEMY_EDGE_Z, 1e-3);
}

TEST_F(FighterTest, PoisonAddsUpKeepsItsRhythmAndFades) {
  BattleFighter& fighter = Place(ENEMY, 1, 0);
  fighter.AddPoison(4, PLAYER);
  world.Run(0.6f);
  // The second dose joins the first without restarting the rhythm: the tick at about 1 s already
  // takes 4 + 6 = 10.
  fighter.AddPoison(6, PLAYER);
  world.Run(0.5f);
  EXPECT_EQ(fighter.GetHP(), 90);
  world.Run(12);
  // A fighter's poison drops by one per tick, unlike the halving of a fortress: 10 + 9 + ... + 1 =
  // 55 leaves 45.
  EXPECT_EQ(fighter.GetHP(), 45);
  EXPECT_THAT(view.marks, ElementsAre());
}

TEST_F(FighterTest, FreezingAgainRestartsTheTimeButParalysingAgainDoesNot) {
  BattleFighter& frozen = Place(ENEMY, 0, 0);
  BattleFighter& paralysed = Place(ENEMY, 2, 0);
  for (int i = 0; i < 2; ++i) {
    frozen.Freeze();
    paralysed.Paralyse(2);
    world.Run(1.1f);
  }
  // At 2.2 s a paralysis of 2 s counted from its first use is over; restarted at 1.1 s it would
  // last until 3.1 s. The freeze counts from its second use and is still on.
  EXPECT_EQ(frozen.State(), State::freeze);
  EXPECT_TRUE(paralysed.IsMarching());
  world.Run(1);
  EXPECT_TRUE(frozen.IsMarching());
}

TEST_F(FighterTest, EachWeaponHitsWhomItShould) {
  BattleFighter& target = Place(ENEMY, 0, 0.6f);
  // The order here is the order of the expected lists below: the target, three enemies before it
  // on the same lane, one on each of the other lanes, and a friend.
  const std::vector<IDamagable*> all{&target,
                                     &Place(ENEMY, 0, 0.3f),
                                     &Place(ENEMY, 0, 0.4f),
                                     &Place(ENEMY, 0, 0.2f),
                                     &Place(ENEMY, 1, 0.6f),
                                     &Place(ENEMY, 2, 0.6f),
                                     &Place(PLAYER, 0, 0.3f)};
  const auto attackWith = [&](EAttackObjKind weapon, float offence) {
    BattleFighter& attacker = Place(PLAYER, 0, 0, {.weapon = weapon});
    attacker.SetOffence(offence);
    return DamageOfOneAttack(attacker, target, all);
  };
  // An offence of 0.4 still costs a whole hit point.
  EXPECT_THAT(attackWith(arrow, 0.4f), ElementsAre(1, 0, 0, 0, 0, 0, 0));
  // The spear strikes the three enemies between 0.2 and 0.4 and misses the target at 0.6.
  EXPECT_THAT(attackWith(spear1, 10), ElementsAre(0, 10, 10, 10, 0, 0, 0));
  // The sword reaches the target and the enemy 0.2 before it in full, and the one on the next lane
  // for half.
  EXPECT_THAT(attackWith(katana1, 10), testing::ElementsAre(10, 0, 10, 0, 5, 0, 0));
}

TEST_F(FighterTest, ExtraDamageComesAfterTheCriticalAndIsNotKeptByThePool) {
  BattleFighter& target = Place(ENEMY, 1, 0.3f);
  BattleFighter& attacker = Place(PLAYER, 1, 0);
  attacker.IncreaseCriticalRate(2);
  // First limits the change to one attack object. The second attack must then show none of it,
  // even if the same object is used again.
  attacker.InAttack().First().Subscribe(battle, [](AttackObj* obj) {
    obj->SetIncreaseOffenceByRate(0.5f);
    obj->SetAdditonalDamage(3);
  });
  // The critical doubles 10 to 20, the rate makes it 30 and the extra 3 comes last. Added before
  // the critical, it would be doubled as well and give 36.
  EXPECT_THAT(DamageOfOneAttack(attacker, target, {&target}), ElementsAre(33));
  EXPECT_THAT(DamageOfOneAttack(attacker, target, {&target}), ElementsAre(20));
}

TEST_F(FighterTest, ABombRobotExplodesOnceWhetherItAttacksOrIsKilled) {
  const CardPtr robot = FighterDatabase::Instance().Create(EFighterKind::bombRobot, 0);
  const BattleFighter& besideKilled = Place(ENEMY, 0, 0.3f, {.hp = 5000});
  const BattleFighter& attacked = Place(ENEMY, 2, 0.3f, {.hp = 5000});
  // One robot is killed outright and the other is left to attack. Both neighbours lose the robot's
  // offence exactly once, so an attack followed by the robot's own death must not explode twice.
  Hit(Place(PLAYER, 0, 0, robot), 5000);
  const Handle attacker(Place(PLAYER, 2, 0, robot));
  world.Run(4);
  EXPECT_EQ(besideKilled.GetHP(), 5000 - robot->offence);
  EXPECT_EQ(attacked.GetHP(), 5000 - robot->offence);
  EXPECT_FALSE(attacker);
}

TEST_F(FighterTest, AnEnemyHealerAttacksAWall) {
  const BattleFighter& wall = CreateGimmick(battle, {.line = 1, .zPosIndex = 3});
  Place(ENEMY, 1, 0.2f, {.attackSpeed = 100, .skill = EFighterSkillKind::rangeHeal, .params = {2}});
  world.Run(1.5f);
  // With nobody to heal, the healer makes its one attack in this time on the wall.
  EXPECT_EQ(wall.GetHP(), wall.MaxHP() - 10);
}

TEST_F(FighterTest, ABoxGoesToTheSideThatWearsDownItsOwnHitPoints) {
  BattleFighter& box = CreateGimmick(battle, {2, 5, EFighterKind::cardboard0, "HOLYSWORD"});
  EXPECT_NEAR(box.Position().z, 0.5, 1e-5);
  Hit(box, box.MaxHP() * 0.6f, PLAYER);
  // Damage is counted per side: 60% from each leaves the box standing, although together they
  // exceed its hit points. Another 60% from the enemy brings that side to 120% and wins the prize.
  Hit(box, box.MaxHP() * 0.6f, ENEMY);
  Step();
  EXPECT_TRUE(box.IsLive());
  Hit(box, box.MaxHP() * 0.6f, ENEMY);
  player.SallyField().Clear();
  world.Run(2);
  const BattleFighter& prize = *fighters.Find(EFighterKind::holySword);
  EXPECT_EQ(prize.Leader(), &enemy);
  EXPECT_EQ(prize.LineIndex(), 2);
  EXPECT_TRUE(prize.IsMarching());
}

TEST(AttackRangeTest, ARectangleGrowsWithRoundCorners) {
  // The rectangle reaches 1 in x and 2 in z from its centre and grows by 0.5; the limit itself is
  // outside. At a corner the distance counts: 0.3 and 0.3 beyond make 0.42, inside, while 0.4 and
  // 0.4 make 0.57, outside. The height of 9 has no effect.
  const std::pair<Vec2, bool> cases[] = {{{1.4f, 0}, true},     {{1.5f, 0}, false},    {{0, -2.4f}, true},
                                         {{-1.3f, 2.3f}, true}, {{1.4f, 2.4f}, false}, {{0, 2.5f}, false}};
  for (const auto& [at, isInside] : cases) {
    EXPECT_EQ(AttackRangeDetection::DetectRect({}, 1, 2, {at.x, 9, at.y}, 0.5f), isInside)
        << at.x << " " << at.y;
  }
}

}  // namespace
}  // namespace Chainkeep
