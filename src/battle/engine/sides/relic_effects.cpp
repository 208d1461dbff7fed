/*
 * Turns each distinct relic that a side holds into subscriptions on its summons, or into one
 * immediate change to its gauge or table. ApplyRelics builds a short-lived HeldRelic for each
 * kind, and its Apply tries the suit families and then the single kinds. The conditions and
 * effects are closures that copy the relic's numbers but refer to the leader and its parts, so
 * they outlive the HeldRelic, while the leader has to last as long as the scope.
 */
#include "battle/engine/sides/relic_effects.h"

#include <algorithm>

#include "battle/engine/battle.h"
#include "battle/engine/lanes/table_interface.h"
#include "data/relics/relic_database.h"

namespace Chainkeep {
namespace {

using Boost = void (BattleFighter::*)(float rate);
constexpr Boost OFFENCE = &BattleFighter::IncreaseOffenceByRate;
constexpr Boost HP = &BattleFighter::IncreaseHPByRate;
constexpr Boost SPEED = &BattleFighter::IncreaseSpeedByRate;
constexpr Boost ATTACK_SPEED = &BattleFighter::IncreaseAttackSpeedByRate;
constexpr Boost ATTACK_RANGE = &BattleFighter::IncreaseAttackRangeByRate;

/// One kind of relic that a side holds. A minor kind acts like its major, with its own value.
class HeldRelic {
 public:
  // Fields are initialised in the order of their declaration, and major reads kind as rate reads
  // value, so that order has to stay. A relic without parameters gets a value of 0.
  HeldRelic(BattleLeader& leader, Lifetime& scope, const RelicData& data, int level)
      : leader(leader),
        scope(scope),
        kind(data.kind),
        major(RelicData::ToMajor(kind)),
        value(data.parameters.empty() ? 0 : data.GetLevelScaledParam(0, level)),
        rate(value / 100) {}

  void Apply() const {
    ApplySuitFamilies();
    ApplySingleKinds();
  }

 private:
  using Condition = std::function<bool(const FighterData& card)>;
  using Effect = std::function<void(BattleFighter& summoned)>;

  // Five families raise a stat by the number of matching cards in the deck. The two recoveries act
  // instead at each summon of the suit.
  void ApplySuitFamilies() const {
    using enum ERelicKind;
    if (const auto suit = SuitIn(clubAttackUp)) BoostPerCard(*suit, OFFENCE);
    if (const auto suit = SuitIn(clubHpUp)) BoostPerCard(*suit, HP);
    if (const auto suit = SuitIn(clubAttackSpeedUp)) BoostPerCard(*suit, ATTACK_SPEED);
    if (const auto suit = SuitIn(clubSpeedUp)) BoostPerCard(*suit, SPEED);
    if (const auto suit = SuitIn(clubAttackRangeUp)) BoostPerCard(*suit, ATTACK_RANGE);
    if (const auto suit = SuitIn(clubManaRecover)) When(IsOfSuit(*suit), RecoverMana());
    if (const auto suit = SuitIn(clubHpRecover)) When(IsOfSuit(*suit), HealSide());
  }

  void ApplySingleKinds() const {
    using enum ERelicKind;
    // A side can be without a table, so the cases that use it check it first.
    ITable* table = leader.GetTable();
    switch (major) {
      case comboAttackUp:
        return BoostPerCombo(OFFENCE);
      case comboSpeedUp:
        return BoostPerCombo(SPEED);
      case comboHpUp:
        return BoostPerCombo(HP);
      case comboManaRecover:
        return When(IsChained(), RecoverMana());
      case comboHpRecover:
        return When(IsChained(), HealSide());
      case num123AttackUp:
        return When(ShowsNumber(1, 3), Raise(OFFENCE, rate));
      case num456AttackUp:
        return When(ShowsNumber(4, 6), Raise(OFFENCE, rate));
      case num789AttackUp:
        return When(ShowsNumber(7, 9), Raise(OFFENCE, rate));
      // Both ends of a range count: 1 to 5 here and 6 to 10 below, which do not overlap.
      case numLess5AttackUp:
        return When(ShowsNumber(1, 5), Raise(OFFENCE, rate));
      case numMore6AttackUp:
        return When(ShowsNumber(6, 10), Raise(OFFENCE, rate));
      case doubleNumberAttackUp:
        return When(&FighterData::IsFullNumbered, Raise(OFFENCE, rate));
      case manaFullAttackUp:
        return When([&gauge = leader.Gauge()](auto&) { return gauge.IsFull(); }, Raise(OFFENCE, rate));
      // The hit points are tested at each attack, not at the summons. OnAttack does not go through
      // When, so the relic does not pulse.
      case hpFullAttackUp:
        return OnAttack([rate = rate](const BattleFighter& fighter, AttackObj& obj) {
          if (fighter.IsFullHP()) obj.SetIncreaseOffenceByRate(rate);
        });
      case additionalAttackOnAttack:
        return OnAttack([value = value](auto&, AttackObj& obj) { obj.SetAdditonalDamage(value); });
      // Adds to the present rate, so kinds that share this major sum up: from 1, rates of 0.1 and
      // 0.2 give 1.3. This is not tied to the scope.
      case manaSpeedUp:
        return leader.GetSummonGauge().SetSpeedRate(leader.GetSummonGauge().SpeedRate() + rate);
      case fullComboCannonAttackUp:
        if (table) table->IncreaseFullComboOffenceByRate(rate);
        return;
      case continueComboOnDiscarding:
        if (table) table->SetIsKeepComboOnTrash(true);
        return;
      default:
        return;
    }
  }

  /// This relic's suit, if it is of that family. A family lists its kinds in the order of the suits.
  std::optional<EFighterSuit> SuitIn(ERelicKind clubKind) const {
    // Carries the offset within the family over to the suits: the family's first kind gives club,
    // its second the suit after club. A kind before the family or past its last suit gives
    // nothing.
    const int suit =
        static_cast<int>(EFighterSuit::club) + static_cast<int>(major) - static_cast<int>(clubKind);
    if (major < clubKind || suit >= static_cast<int>(EFighterSuit::max)) return std::nullopt;
    return static_cast<EFighterSuit>(suit);
  }

  // The analyzer loses track of the copy that std::function keeps of a larger lambda, and calls it a leak.
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
  void OnSummon(Effect effect) const {
    // Only the last entry of the list is acted on, and the subscription ends with the scope.
    leader.GetChantField().Summoned().Subscribe(
        scope, [effect = std::move(effect)](const std::vector<SummonInfo>& summons) {
          effect(*summons.back().fighterSummoned);
        });
  }

  // The condition is tested first, so the relic pulses just for the summons that it acts on. The
  // pulse carries the kind and not the major, so a minor relic is reported as itself.
  void When(Condition condition, Effect effect) const {
    OnSummon([&leader = leader, kind = kind, condition, effect](BattleFighter& summoned) {
      if (!condition(summoned.Data())) return;
      leader.PulseRelic(kind);
      effect(summoned);
    });
  }

  // Each summon gets a subscription of its own, with the fighter as its lifetime, so the captured
  // reference to the fighter is not used after the fighter is gone.
  void OnAttack(std::function<void(const BattleFighter&, AttackObj&)> modify) const {
    OnSummon([modify](BattleFighter& summoned) {
      summoned.InAttack().Subscribe(summoned,
                                    [&summoned, modify](AttackObj* obj) { modify(summoned, *obj); });
    });
  }
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

  /// Every summon gains, whatever its own suit.
  void BoostPerCard(EFighterSuit suit, Boost boost) const {
    // Counted once, when the relics are applied: four cards of the suit at a rate of 0.05 give
    // every summon 0.2.
    const auto cards = std::ranges::count(leader.Status().deck.cards, suit, &FighterData::Suit);
    When([](auto&) { return true; }, Raise(boost, rate * static_cast<float>(cards)));
  }

  void BoostPerCombo(Boost boost) const {
    // The combo is read at the summon, so at a rate of 0.1 a fighter summoned at combo 3 gains
    // 0.3.
    When(IsChained(), [&combos = leader.Combos(), boost, rate = rate](BattleFighter& summoned) {
      (summoned.*boost)(rate * static_cast<float>(combos.Combo()));
    });
  }

  Condition IsChained() const {
    return [&combos = leader.Combos()](auto&) { return combos.Combo() > 0; };
  }

  static Condition IsOfSuit(EFighterSuit suit) {
    return [suit](const FighterData& card) { return card.Suit() == suit; };
  }

  /// A joker shows none.
  static Condition ShowsNumber(int lowest, int highest) {
    // Card numbers are stored from 0, so a raw 4 counts as 5. One number in the range is enough
    // for a card that has several.
    return [=](const FighterData& card) {
      return std::ranges::any_of(card.numbers,
                                 [=](int raw) { return raw + 1 >= lowest && raw + 1 <= highest; });
    };
  }

  static Effect Raise(Boost boost, float by) {
    return [=](BattleFighter& summoned) { (summoned.*boost)(by); };
  }

  Effect RecoverMana() const {
    // The value is a percentage of MAX_MANA here, turned into an amount once, when the relic is
    // applied.
    return [&gauge = leader.Gauge(), mana = value * MAX_MANA / 100](auto&) { gauge.Recover(mana); };
  }

  Effect HealSide() const {
    return [&leader = leader, amount = value](auto&) {
      leader.GetBattle().FighterManager().HealFighters(leader.GetTeam(), amount);
    };
  }

  BattleLeader& leader;
  Lifetime& scope;
  ERelicKind kind;
  ERelicKind major;
  float value;
  float rate;  // The value, taken as a percentage.
};

}  // namespace

// A later copy is skipped because find returns the first position: in A, B, A the third entry is
// not its own first match. Kinds that the database does not know are passed over. The HeldRelic is
// a temporary, and what it subscribed stays in the scope.
void ApplyRelics(BattleLeader& leader, Lifetime& scope) {
  const std::vector<ERelicKind>& relics = leader.Status().relics;
  for (auto relic = relics.begin(); relic != relics.end(); ++relic) {
    const RelicData* data = RelicDatabase::Instance().Find(*relic);
    const bool isFirstCopy = std::ranges::find(relics, *relic) == relic;
    if (data && isFirstCopy) HeldRelic(leader, scope, *data, leader.Status().GetRelicLevel(*relic)).Apply();
  }
}

}  // namespace Chainkeep
