/*
 * Turns a skill kind and its parameters into behaviour on a fighter. Apply looks the kind up in
 * EFFECTS, checks the parameter count and calls the function listed there. Some of these act at
 * once, some add filters to damage or offence, and others subscribe to the fighter's streams or
 * the battle clock with the fighter as owner. Box and mana skills wait for the death and then pay
 * out to the credited side.
 */
#include "battle/engine/fighters/skill.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighters/scrambled_battle_fighter.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"

namespace Chainkeep::Skill {
namespace {

// Turns 25 into 0.25. Some skills take their parameter as a plain share or rate instead, so check
// which one a skill expects.
float Percent(const SkillDataParam& param) { return param.value / 100; }
int Whole(const SkillDataParam& param) { return static_cast<int>(param.value); }
bool Roll(float chance) { return Random::Global().Value() < chance; }
const AttackObjData& Row(EAttackObjKind kind) { return AttackObjDatabase::Instance().Get(kind); }

/// Calls `action` with each fighter that this one damages, for as long as this one is on the field.
void OnHitFighter(BattleFighter& fighter, std::function<void(BattleFighter& target)> action) {
  // Every attack object gets its own inner subscription, owned by that object. It may still be
  // flying when the fighter is gone, hence the handle, which is tested before the action runs. A
  // hit on a fortress is ignored, since AsFighter gives null there.
  fighter.InAttack().Subscribe(fighter, [self = Handle(fighter), action](AttackObj* obj) {
    obj->OnHit().Subscribe(*obj, [self, action](IDamagable* target) {
      if (self && target->AsFighter()) action(*target->AsFighter());
    });
  });
}

/// The credited side gets the mana when the pod's picture has reached its bar.
void GainMana(const BattleFighter& fighter, int amount) {
  constexpr float SECONDS = IBattleView::MANA_POD_BIRTH_SECONDS + IBattleView::MANA_POD_FLIGHT_SECONDS +
                            IBattleView::MANA_POD_DEATH_SECONDS;
  BattleLeader* side = fighter.SubLeader();
  if (!side) return;
  fighter.GetBattle().View().PlayManaPod(fighter.Position(), side->GetTeam());
  // Owned by the battle and capturing only the side, so the mana still arrives if the fighter is
  // destroyed during the animation.
  Delay(SECONDS).Subscribe(side->ThisBattle(),
                           [side, amount] { side->GetSummonGauge().Recover(static_cast<float>(amount)); });
}

void SkillRarelyDamageHalf(BattleFighter& fighter, const Params& params) {
  // The chance is drawn anew for each hit. With a share of 0.5, a hit of 40 becomes 20 when the
  // draw succeeds.
  fighter.DamageFilter().Add([chance = params[0].value, share = params[1].value](float damage) {
    return Roll(chance) ? damage * (1 - share) : damage;
  });
}

void SkillChargeAttack(BattleFighter& fighter, const Params& params) {
  const auto charge = [&fighter, chargeInterval = params[0].value, damageRate = params[1].value,
                       counter = 0.0f, armed = Subscription()](float deltaTime) mutable {
    counter += deltaTime;
    if (counter < chargeInterval) return;
    // Subtracting instead of resetting keeps the remainder: with an interval of 3, a counter of
    // 3.2 goes on from 0.2.
    counter -= chargeInterval;
    // A charge that is still unspent blocks a second one, so the filters never stack; that
    // interval is simply used up.
    if (armed.IsActive()) return;
    const auto filter =
        fighter.OffenceFilter().Add([damageRate](float offence) { return offence * damageRate; });
    // The boost lasts until the next attack is over, then its filter is removed.
    armed = fighter.AfterAttack().First().Subscribe(
        fighter, [&fighter, filter] { fighter.OffenceFilter().Remove(filter); });
  };
  fighter.OnUpdate().Subscribe(fighter, charge);
}

void SkillTheCloserDamage(BattleFighter& fighter, const Params& params) {
  fighter.OffenceFilter().Add(
      [&fighter, maxDistance = params[0].value, maxRate = params[1].value](float offence) {
        const IDamagable* opponent = fighter.BattleOpponent();
        if (!opponent) return offence;
        const float distance = Field::GroundDistance(fighter.Position(), opponent->Position());
        // The rate grows in a straight line as the opponent gets closer. With offence 50, distance
        // limit 10 and rate 2, it gives 50 at 10 or beyond, 75 at 5 and 100 at 0.
        return Lerp(offence, maxRate * offence, Clamp01(1 - distance / maxDistance));
      });
}

void SkillRangeAttack(BattleFighter& fighter, const Params& params) {
  using enum EAttackObjKind;
  fighter.SetAttackInterval(params[0].value);
  fighter.SetOffence(fighter.GetOffence() * params[2].value);
  // A copy, so that setting the radius leaves the shared database row alone. A skill level above 2
  // throws from at().
  AttackObjData spell =
      Row(std::array{magicAttack1, magicAttack2, magicAttack3}.at(fighter.Data().SkillLevel()));
  spell.radius = params[1].value;
  fighter.SetAttackObjData(std::move(spell));
}

void SkillPoisonOnAttack(BattleFighter& fighter, const Params& params) {
  // The poison is put on each attack object, so it travels with the attack instead of being
  // applied by the fighter.
  fighter.InAttack().Subscribe(fighter,
                               [amount = Whole(params[0])](AttackObj* obj) { obj->SetPoison(amount); });
}

void SkillRarelyBash(BattleFighter& fighter, const Params& params) { fighter.SetBashRate(params[0].value); }

void SkillParalyseOnAttack(BattleFighter& fighter, const Params& params) {
  OnHitFighter(fighter, [rate = Percent(params[0])](BattleFighter& target) {
    if (Roll(rate)) target.Paralyse(Parameters::Instance().paralyseSeconds);
  });
}

void SkillFreezeOnAttack(BattleFighter& fighter, const Params& params) {
  OnHitFighter(fighter, [rate = Percent(params[0])](BattleFighter& target) {
    if (Roll(rate)) target.Freeze();
  });
}

void SkillGraduallyHpUp(BattleFighter& fighter, const Params& params) {
  // The share is taken from the current maximum every second, so the growth compounds: at 0.1, a
  // maximum of 100 asks for 10 more and one of 110 for 11.
  fighter.GetBattle().Clock().EveryBattleSeconds(1).Subscribe(
      fighter, [&fighter, share = params[0].value] { fighter.IncreaseMaxHP(fighter.MaxHP() * share); });
}

void SkillMeteoFall(BattleFighter& fighter, const Params& params) {
  Vec3 pos = fighter.Position();
  // The strike keeps the fighter's depth but is centred across the lanes.
  pos.x = Field::LaneX(Field::CENTER_LANE);
  fighter.RangeAction(Row(EAttackObjKind::meteoFall), fighter.GetOffence() * Percent(params[0]),
                      Field::CENTER_LANE, pos);
}

// Targets are held by handle because they can disappear during the waits, and the list is taken by
// value so that it lives in the coroutine. The fighter is a plain reference, so the task must be
// spawned with it as owner.
Task<> StrikeEach(BattleFighter& fighter, std::vector<Handle<BattleFighter>> targets, float damageRate) {
  constexpr float ATTACK_DELAY_BETWEEN_FIGHTERS = 0.1f;
  Battle& battle = fighter.GetBattle();
  for (const auto& target : targets) {
    // A target that is gone or dead is skipped without a delay, so the next strike follows
    // directly.
    if (!target || !target->IsLive() || target->GetHP() <= 0) continue;
    const AttackLaunch strike{.position = target->Position(),
                              .team = fighter.GetTeam(),
                              .offence = fighter.GetOffence() * damageRate,
                              .originalLine = target->LineIndex(),
                              .target = target,
                              .bashDistance = fighter.Data().bashDistance};
    battle.FighterManager().AttackObjs().Birth(Row(EAttackObjKind::holySword), strike);
    co_await battle.Clock().AfterBattleSeconds(ATTACK_DELAY_BETWEEN_FIGHTERS);
  }
}

void SkillHolySword(BattleFighter& fighter, const Params& params) {
  const auto distance = [&](const Handle<BattleFighter>& other) {
    return Field::GroundDistance(fighter.Position(), other->Position());
  };
  std::vector<Handle<BattleFighter>> targets;
  fighter.GetBattle().FighterManager().ForEachFighters([&](BattleFighter& other) {
    if (other.IsPlayerSide() != fighter.IsPlayerSide() && distance(other) <= params[0].value) {
      targets.emplace_back(other);
    }
  });
  // Nearest first; the stable sort leaves equal distances in order of birth.
  std::ranges::stable_sort(targets, {}, distance);
  Spawn(fighter, StrikeEach(fighter, std::move(targets), Percent(params[1])));
}

void SkillPullToMyLine(BattleFighter& fighter, const Params& params) {
  OnHitFighter(fighter, [&fighter, rate = Percent(params[0])](BattleFighter& target) {
    // Cannons stay where they are, and the chance is drawn only for a target on another line.
    if (!target.IsCannon() && target.LineIndex() != fighter.LineIndex() && Roll(rate)) {
      target.PullToOtherLine(fighter.LineIndex(), EEffect::seduced);
    }
  });
}

void SkillPushToOtherLine(BattleFighter& fighter, const Params& params) {
  OnHitFighter(fighter, [&fighter, rate = Percent(params[0])](BattleFighter& target) {
    const int line = target.LineIndex();
    if (line != fighter.LineIndex() || !Roll(rate)) return;
    const bool goesRight = line == Field::CENTER_LANE ? Random::Global().Next(0, 2) == 0 : line == 0;
    target.PullToOtherLine(goesRight ? line + 1 : line - 1, EEffect::pushed);
  });
}

void SkillDoppelganger(BattleFighter& fighter, const Params& params) {
  const int numTimes = Whole(params[1]);
  if (numTimes < 1) return;
  const Stream<> periods = fighter.GetBattle().Clock().EveryBattleSeconds(params[0].value);
  // Counts periods, not clones: one in which CanClone refuses still uses up a turn.
  periods.Take(numTimes).TakeUntil(fighter.OnDeath()).Subscribe(fighter, [&fighter] {
    if (!fighter.CanClone()) return;
    // Draws from one lane fewer and steps over the fighter's own: with three lanes and the fighter
    // on 1, a pick of 0 stays 0 and a pick of 1 becomes 2.
    const int pick = Random::Global().Next(0, Field::MAX_LANES - 1);
    fighter.SpawnClone(pick < fighter.LineIndex() ? pick : pick + 1);
  });
}

void SkillSummonGaugeSpeedUp(BattleFighter& fighter, const Params& params) {
  if (!fighter.Leader()) return;
  // Changes the rate by a difference, so several such fighters add up, and each takes back just
  // its own part at death. Two at 20 percent add 0.4 together.
  const auto speedUp = [side = fighter.Leader()](float by) {
    ISummonGauge& gauge = side->GetSummonGauge();
    gauge.SetSpeedRate(gauge.SpeedRate() + by);
  };
  const float upRate = Percent(params[0]);
  speedUp(upRate);
  fighter.OnDeath().Subscribe(fighter, [=] { speedUp(-upRate); });
}

void SkillGainMana(BattleFighter& fighter, const Params& params) {
  // The amount is fixed now, but GainMana reads the credited side at death, when it is known.
  fighter.OnDeath().Subscribe(fighter, [&fighter, amount = Whole(params[0])] { GainMana(fighter, amount); });
}

void OpenBox(ScrambledBattleFighter& box) {
  if (box.BirthKind() == EFighterKind::none) return;
  const FighterDatabase& fighters = FighterDatabase::Instance();
  const FighterDataSource& item = fighters.Get(box.BirthKind());
  BattleLeader& side = box.GetBattle().Leader(box.KilledTeam());
  // A mana pod is never spawned from a box: the winning side is credited and gets the mana
  // directly, by the pod's own parameter.
  if (item.IsManaPod()) {
    box.SetSubLeader(&side);
    return GainMana(box, Whole(ParamsOf(item).at(0)));
  }
  const BattleFighter& unit = box.SpawnSomething(fighters.Create(item.kind, 0), box.LineIndex(), side);
  if (unit.IsCannon()) unit.SetCannonDir(unit.Position().x > 0);
}

void SkillBirthItem(BattleFighter& fighter, const Params&) {
  // Throws std::bad_cast if the skill is given to a fighter that is not a ScrambledBattleFighter.
  auto& box = dynamic_cast<ScrambledBattleFighter&>(fighter);
  box.OnDeath().Subscribe(box, [&box] { OpenBox(box); });
}

// A null function marks a kind that needs nothing done in Apply.
struct Effect {
  EFighterSkillKind kind;
  size_t numParams;
  void (*apply)(BattleFighter&, const Params&);
};

// The count must cover the highest index the function reads: holySword reads params[0] and
// params[1], so it needs 2.
constexpr Effect EFFECTS[] = {
    {EFighterSkillKind::rarelyDamageHalf, 2, SkillRarelyDamageHalf},
    {EFighterSkillKind::chargeAttack, 2, SkillChargeAttack},
    {EFighterSkillKind::theCloserDamage, 2, SkillTheCloserDamage},
    {EFighterSkillKind::rangeAttack, 3, SkillRangeAttack},
    {EFighterSkillKind::rangeHeal, 1, nullptr},  // Part of choosing a target and attacking it.
    {EFighterSkillKind::poisonOnAttack, 1, SkillPoisonOnAttack},
    {EFighterSkillKind::rarelyBash, 1, SkillRarelyBash},
    {EFighterSkillKind::paralyseOnAttack, 1, SkillParalyseOnAttack},
    {EFighterSkillKind::freezeOnAttack, 1, SkillFreezeOnAttack},
    {EFighterSkillKind::graduallyHpUp, 1, SkillGraduallyHpUp},
    {EFighterSkillKind::meteoFall, 1, SkillMeteoFall},
    {EFighterSkillKind::holySword, 2, SkillHolySword},
    {EFighterSkillKind::pullToMyLine, 1, SkillPullToMyLine},
    {EFighterSkillKind::pushToOtherLine, 1, SkillPushToOtherLine},
    {EFighterSkillKind::doppelganger, 2, SkillDoppelganger},
    {EFighterSkillKind::summonGaugeSpeedUp, 1, SkillSummonGaugeSpeedUp},
    {EFighterSkillKind::gainMana, 1, SkillGainMana},
    {EFighterSkillKind::birthItem, 0, SkillBirthItem},
};

Effect EffectOf(EFighterSkillKind kind) {
  const auto* effect = std::ranges::find(EFFECTS, kind, &Effect::kind);
  // Returned by value because the fallback for an unlisted kind is a temporary.
  return effect != std::end(EFFECTS) ? *effect : Effect{kind, 0, nullptr};
}

}  // namespace

const Params& ParamsOf(const FighterDataSource& source) {
  // Static, so the returned reference stays valid. Kinds without parameters never reach the
  // database, where at() throws for a level that has no entry.
  static const Params NO_PARAMS;
  if (EffectOf(source.uniqueSkill).numParams == 0) return NO_PARAMS;
  return SkillDatabase::Instance().Get(source.uniqueSkill).paramPerLevel.at(source.skillLevel).param;
}

void Apply(BattleFighter& fighter, EFighterSkillKind kind, const Params& params) {
  const Effect effect = EffectOf(kind);
  // The functions index without bounds checks, so a short list has to be stopped here. Extra
  // parameters are allowed.
  if (params.size() < effect.numParams) throw std::invalid_argument("a skill has too few parameters");
  if (effect.apply) effect.apply(fighter, params);
}

}  // namespace Chainkeep::Skill
