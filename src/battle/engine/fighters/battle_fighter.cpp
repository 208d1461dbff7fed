/*
 * Runs one unit through requested states. GoTo methods and effects write nextState, UpdateState
 * makes it current, and UpdateFighter then acts on the current state. Attacks all pass through
 * Launch, which tells subscribers about the new object, while hits enter through Damage and may
 * lead to a knock-back or death. Stats start as copies of the card's totals, and rate increases
 * are measured against the card, so they add up rather than compound.
 */
#include "battle/engine/fighters/battle_fighter.h"

#include "battle/engine/attacks/attack_range_detection.h"
#include "battle/engine/battle.h"
#include "battle/engine/fighters/skill.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

constexpr int DYING_STEPS = 32;
constexpr float OUTSIDE_TERRITORY_SPEED_RATE = 0.5f;
constexpr float KNOCK_BACK_SECONDS_PER_UNIT = 2.8f;
constexpr float LANE_PULL_SECONDS = 1;
constexpr float ARMS_LENGTH = 0.25f;

}  // namespace

// Members are initialised in the order of their declaration. hp and maxHP must stay declared
// before data, because hp reads the card that data then moves from; the stats after data read it
// through data.
BattleFighter::BattleFighter(Battle& battle, CardPtr card, Vec3 pos, ETeam team, int line)
    : hp(card->TotalHp()),
      maxHP(hp),
      battle(battle),
      data(std::move(card)),
      source(data->Source()),
      position(pos),
      team(team),
      lineIndex(line),
      attackObjData(AttackObjDatabase::Instance().Get(source.attackObjKind)),
      offence(data->TotalOffence()),
      attackRange(data->TotalAttackRange()),
      attackSpeed(data->TotalAttackSpeed()),
      speed(data->TotalSpeed()),
      durability(data->durability),
      criticalRate(Parameters::Instance().criticalRate) {}

void BattleFighter::Set(int combo) {
  view = battle.View().CreateFighterView(*this);
  View().Set(team, *data, Size(), combo);
  // After the view is dressed, so that what a skill shows at once (a meteor's cast) is neither lost nor
  // dressed over.
  Skill::Apply(*this, source.uniqueSkill, Skill::ParamsOf(source));
  if (Kind() == EFighterKind::bombRobot) ArmBomb();
}

// A robot that is destroyed before it reaches anyone still explodes.
void BattleFighter::ArmBomb() {
  // The first launch ends this subscription. A robot that explodes at a target therefore does not
  // explode again when RangeAction calls Death.
  onDeath.TakeUntil(inAttack).Subscribe(*this, [this] { Attack(); });
}

void BattleFighter::Request(EState next) {
  // Relies on the order of EState: deading and died come last. A fatal hit makes the fighter
  // doomed at once, yet IsLive stays true until UpdateState takes the request over.
  if (!IsDoomed() || next == EState::died) nextState = next;
}

void BattleFighter::UpdateState() {
  // Asking for the current state again leaves the counter running, so a repeated GoToAttack does
  // not restart the attack timer.
  if (std::exchange(state, nextState) != nextState) stateCounter = 0;
}

void BattleFighter::UpdateFighter(float deltaTime) {
  if (state == EState::marching) {
    UpdateMarching(deltaTime);
  } else if (state == EState::attacking) {
    UpdateAttacking(deltaTime);
  } else if (state == EState::deading) {
    battleOpponent = nullptr;
    // The counter starts at 0, so the 32nd update in this state finds 31 and requests died.
    if (stateCounter >= DYING_STEPS - 1) Request(EState::died);
  }
  // Counted after the state's work, so that the first update of a state sees 0, on which the walk
  // animations and the attack timer's reset depend.
  ++stateCounter;
  onUpdate.Emit(deltaTime);
}

void BattleFighter::UpdateMarching(float deltaTime) {
  // A cannon must come to rest too, or it would go on firing at nothing.
  if (stateCounter == 0 && IsCannon()) View().PlayWalkCannon();
  if (IsImmovable()) return;
  if (stateCounter == 0) View().PlayWalk();
  const Vec3 step{0, 0, speed * Field::Forward(team) * deltaTime * Parameters::Instance().speedScale};
  // The whole step is tested, not the present position, so the step that would leave the territory
  // is already halved.
  const bool isAtHome = battle.Territory().IsOnDominant(position + step, lineIndex, team);
  position += isAtHome ? step : step * OUTSIDE_TERRITORY_SPEED_RATE;
}

// The first blow comes a full interval after the state begins. With a base duration of 2 seconds
// and twice BASE_ATTACK_SPEED, the interval is 1 second.
void BattleFighter::UpdateAttacking(float deltaTime) {
  if (stateCounter == 0) battleTimer = 0;
  if (!battleOpponent || !battleOpponent->IsLive()) return GoToMarch();
  battleTimer += deltaTime;
  // At attack speed 0 the interval is infinite.
  if (battleTimer >= Parameters::Instance().baseAttackDuration / (attackSpeed / BASE_ATTACK_SPEED)) {
    Attack();
    battleTimer = 0;
  }
}

void BattleFighter::PlayAppear() {
  // A hit taken in the queue has already set it going.
  if (!IsWaiting()) return SetVisible(true);
  // At speed scale 2 the animation takes 0.24 seconds instead of 0.48.
  const float seconds = APPEAR_SECONDS / static_cast<float>(battle.Clock().BattleSpeedScale());
  View().PlayAppear(seconds);
  Delay(seconds).Subscribe(*this, [this] {
    // Something may have taken it out of wait during the animation, such as a knock-back, and
    // marching must not cut that short.
    if (IsWaiting()) GoToMarch();
  });
}

void BattleFighter::GoToMarch() {
  Request(EState::marching);
  battleOpponent = nullptr;
}

void BattleFighter::GoToAttack(IDamagable& target) {
  Request(EState::attacking);
  battleOpponent = target;
}

void BattleFighter::GoToDeath() {
  if (IsDoomed()) return;
  // Requested before onDeath is emitted, so a subscriber that causes another Death, as the bomb
  // does, returns at the doomed check above and the event is emitted once.
  Request(EState::deading);
  onDeath.Emit();
  View().HideMark(EEffect::poisoned);
  View().OnDeath(IsPlayerSide() ? EEffect::died : EEffect::died2);
}

void BattleFighter::ReleaseFromRigid() {
  // A fighter that has since passed into another state, such as freeze, keeps it.
  if (state == EState::rigid) GoToMarch();
}

void BattleFighter::StopBattle() {
  Request(EState::wait);
  freeze.OnBattleStopped();
  View().HideMark(EEffect::paralysed);
  onBattleStopped.Emit();
}

// A range action needs no target, which lets a bomb go off with nobody in reach. Healers skip that
// branch, because whom they target decides between healing and harming.
void BattleFighter::Attack() {
  IDamagable* target = battleOpponent.Get();
  if (attackObjData.IsRangeAction() && !IsHealer()) {
    return RangeAction(attackObjData, GetOffence(), lineIndex, position);
  }
  if (!target) return;
  if (IsHealer() && !target->IsLeader() && target->GetTeam() == team) {
    // The first skill parameter is the share of offence that is healed: 0.5 with an offence of 40
    // heals 20.
    const float healRate = Skill::ParamsOf(source).at(0).value;
    AttackNormal(*target, AttackObjDatabase::Instance().Get(EAttackObjKind::magicHeal),
                 healRate * GetOffence());
  } else {
    AttackNormal(*target, attackObjData, GetOffence());
  }
}

void BattleFighter::AttackNormal(IDamagable& opponent, const AttackObjData& attackData, float amount) {
  const Vec3 aim = opponent.Position();
  IsCannon() ? View().PlayAttackCannon(aim) : View().PlayAttack();
  // A short-range object starts on the target itself; others start at the fighter and fly towards
  // where the target stood at launch.
  Launch(attackData, {.position = attackData.rangeKind == EAttackRangeKind::shortRange ? aim : position,
                      .velocity = Normalized(aim - position) * attackData.speed,
                      .offence = amount,
                      .originalLine = lineIndex,
                      .target = opponent});
}

void BattleFighter::RangeAction(const AttackObjData& attackData, float amount, int originalLine,
                                Vec3 objPos) {
  IsCannon() && battleOpponent ? View().PlayAttackCannon(battleOpponent->Position()) : View().PlayAttack();
  if (attackData.SpawnsByOpponent() && battleOpponent) {
    // The object keeps the fighter's own x and takes only the depth from the opponent.
    objPos = {position.x, position.y, battleOpponent->Position().z};
  }
  Launch(attackData, {.position = objPos,
                      .velocity = {0, 0, Field::Forward(team) * attackData.speed},
                      .offence = amount,
                      .originalLine = originalLine});
  if (Kind() == EFighterKind::bombRobot) Death();
}

// Callers fill in position, velocity, offence, line and any target; the side and the fighter's
// critical and bash values are set here, so every launch carries the current ones.
void BattleFighter::Launch(const AttackObjData& attackData, AttackLaunch launch) {
  launch.team = team;
  launch.counterTarget = *this;
  launch.criticalRate = criticalRate;
  launch.bashRate = bashRate;
  launch.bashDistance = data->bashDistance;
  AttackObj& obj = battle.FighterManager().AttackObjs().Birth(attackData, std::move(launch));
  inAttack.Emit(&obj);
  afterAction.Emit(&obj);
}

Stream<AttackObj*> BattleFighter::AfterAttack() const {
  return afterAction.Where([](const AttackObj* obj) { return obj->Data().IsAttack(); });
}

bool BattleFighter::IsInsideAttackRange(Vec3 pos, float radius) const {
  using namespace AttackRangeDetection;
  return source.rangeType == ERangeType::circle
             ? DetectCircle(position, attackRange, pos, radius)
             : DetectRect(position, data->attackRangeSub, attackRange, pos, radius);
}

bool BattleFighter::IsInsideAttackRangeForLeader(Vec3 pos) const {
  // Only depth counts, since a fortress spans all lanes. A range of 0.3 reaches a fortress less
  // than 0.65 away.
  return std::abs(position.z - pos.z) < attackRange + Field::FORTRESS_RADIUS;
}

bool BattleFighter::OpponentIsRightBehindMe(const BattleFighter& opponent) const {
  if (opponent.lineIndex != lineIndex || IsNeutralSide()) return false;
  // Multiplying by the marching direction makes "behind" negative for both sides. For a player's
  // fighter at z 0, an opponent at -0.2 is behind; for an enemy's fighter there, one at 0.2 is.
  // Equal depth does not count as behind.
  return (opponent.position.z - position.z) * Field::Forward(team) < 0;
}

// The filtered damage is what the view and the subscribers get, even when it exceeds the hp that
// was left.
void BattleFighter::Damage(float damage, IDamagable* counterTarget, ETeam, float bashDistance) {
  if (!IsLive()) return;
  damage = damageFilter.Calc(damage);
  hp = std::max(0.0f, hp - damage);
  if (hp <= 0) GoToDeath();
  View().Damage(damage, hp, maxHP);
  durability -= 1;
  if (hp > 0 && durability <= 0 && state != EState::freeze) {
    Bash(bashDistance);
    // Added rather than reset, so fractions carry over. A durability of 2.5 knocks back on the
    // third hit and leaves 2, so the next knock-back comes two hits later. Hits on a frozen
    // fighter still count down, but the knock-back waits for a hit after the freeze.
    durability += data->durability;
  }
  onDamaged.Emit({damage, counterTarget});
}

void BattleFighter::Bash(float distance) {
  if (IsImmovable() || distance <= 0 || state == EState::bendingBack) return;
  Request(EState::bendingBack);
  // Backwards is against the marching direction, and the lane's ends stop it: a player's fighter
  // at -1.5 thrown 0.3 ends at -1.6, not -1.8. The duration still follows the full distance, here
  // 0.84 seconds.
  const float end =
      std::clamp(position.z - Field::Forward(team) * distance, Field::PLAYER_EDGE_Z, Field::ENEMY_EDGE_Z);
  // An earlier knock-back may still be sliding, and two tweens must not both write position.z.
  knockBack.Kill();
  knockBack = TweenValue(*this, position.z, end, distance * KNOCK_BACK_SECONDS_PER_UNIT,
                         [this](float z) { position.z = z; });
  knockBack.SetEase(EEase::outSine).OnComplete([this] {
    // A freeze, paralysis or death that came during the slide keeps its state.
    if (state == EState::bendingBack) GoToMarch();
  });
}

bool BattleFighter::Death() {
  // Goes past damageFilter and onDamaged, so neither shields nor damage subscribers take part.
  hp = 0;
  GoToDeath();
  return true;
}

void BattleFighter::Freeze() {
  if (IsDoomed()) return;
  Request(EState::freeze);
  freeze.OnFreeze();
}

void BattleFighter::AddPoison(int amount, ETeam attackTeam) {
  if (!IsCannon()) poison.AddPoison(amount, attackTeam);
}

void BattleFighter::HealHP(float amount) {
  if (IsCannon() || IsDoomed()) return;
  // hp stops at maxHP, while the view is told the full amount: healing 25 at 90 of 100 gives 100
  // and shows 25.
  hp = std::min(hp + amount, maxHP);
  View().Heal(amount, hp, maxHP);
}

void BattleFighter::Paralyse(float seconds) {
  if (state == EState::paralysed || IsCannon() || IsDoomed()) return;
  Request(EState::paralysed);
  View().ShowMark(EEffect::paralysed, false);
  battle.Clock().AfterBattleSeconds(seconds).Subscribe(*this, [this] {
    GoToMarch();
    View().HideMark(EEffect::paralysed);
  });
}

void BattleFighter::PullToOtherLine(int line, EEffect mark) {
  if (IsImmovable() || IsDoomed()) return;
  View().ShowMark(mark, mark == EEffect::pushed && line < lineIndex);
  const auto slide = [this](float x) { position.x = x; };
  TweenValue(*this, position.x, Field::LaneX(line), LANE_PULL_SECONDS, slide).OnComplete([this, line, mark] {
    // Until the slide ends the fighter still belongs to its old lane for everything that asks
    // LineIndex, although its x is already moving.
    lineIndex = line;
    hasBeenMovedToOtherLine = true;
    View().HideMark(mark);
  });
}

void BattleFighter::SetHP(float newHp, float newMaxHp) {
  hp = newHp;
  maxHP = newMaxHp;
  View().UpdateHpBar(hp, maxHP);
}

void BattleFighter::IncreaseMaxHP(float amount) {
  if (IsDoomed()) return;
  // Both values grow alike, so the missing hp stays the same: 60 of 100 raised by 20 becomes 80 of
  // 120.
  hp += amount;
  maxHP += amount;
}

void BattleFighter::IncreaseAttackRangeByRate(float rate) {
  // A card range of 1.25 at rate 0.5 gains 0.5, half of the 1 beyond arm's length; a range of 0.25
  // or less gains nothing.
  attackRange += std::max(0.0f, data->TotalAttackRange() - ARMS_LENGTH) * rate;
}

void BattleFighter::SetAttackInterval(float seconds) {
  // The inverse of the interval in UpdateAttacking. With a base duration of 2, asking for 4
  // seconds gives half of BASE_ATTACK_SPEED, which there yields 4 again.
  attackSpeed = Parameters::Instance().baseAttackDuration * BASE_ATTACK_SPEED / seconds;
}

void BattleFighter::BirthIncreaseEffect() const {
  const int range = FighterData::ConvertAttackRangeForView(attackRange - data->TotalAttackRange());
  const StatIncreases increases{offence - data->TotalOffence(), hp - data->TotalHp(),
                                speed - data->TotalSpeed(), attackSpeed - data->TotalAttackSpeed(),
                                static_cast<float>(range)};
  // One positive difference is enough to show them, and the others are passed along even when
  // negative.
  if (std::ranges::max(increases) > 0) View().ShowIncreases(increases);
}

BattleFighter& BattleFighter::SpawnSomething(CardPtr card, int line, BattleLeader& side) const {
  return side.SallyField().Summon(std::move(card), 0, {Field::LaneX(line), position.y, position.z}, line);
}

void BattleFighter::SpawnClone(int line) const {
  // The clone is built from the same card, so it starts with the card's totals and not with this
  // fighter's raised stats or lost hp. A neutral has no leader to summon for and makes no clone.
  if (BattleLeader* side = Leader()) SpawnSomething(data, line, *side).isClone = true;
}

void BattleFighter::SetTeam(ETeam newTeam) {
  team = newTeam;
  // The view is dressed anew for the new side, with combo 0; position, lane and stats stay as they
  // were.
  View().Set(team, *data, Size(), 0);
}

BattleLeader* BattleFighter::Leader() const { return IsNeutralSide() ? nullptr : &battle.Leader(team); }

}  // namespace Chainkeep
