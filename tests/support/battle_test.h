#pragma once

#include "battle/engine/battle.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"
#include "support/world_test.h"

namespace Chainkeep {

/// A fighter made to order, so that tests of the rules do not depend on tuning. By default it stands still
/// and never attacks.
struct FighterSpec {
  float hp = 100;
  float offence = 10;
  float speed = 0;  ///< 1000 is one unit a second.
  float attackSpeed = 0;
  float range = 0.25f;
  EAttackObjKind weapon = EAttackObjKind::sword;
  EFighterSkillKind skill = EFighterSkillKind::none;
  std::vector<float> params;
  float durability = 1000;
  float bashDistance = 0;
  EFighterSuit suit = EFighterSuit::none;
  std::vector<int> numbers{0};
};

/// Writes down the calls that tests look at.
struct RecordingView : Lifetime, IBattleView, IFighterView {
  Handle<IFighterView> CreateFighterView(BattleFighter&) override { return {*this, *this}; }
  void PlaySe(std::string_view name) override { sounds.emplace_back(name); }
  void SetVisible(bool value) override { isVisible = value; }
  void PlayAppear(float) override { ++appearances; }
  void ShowMark(EEffect mark, bool) override { marks.push_back(mark); }
  void HideMark(EEffect mark) override { std::erase(marks, mark); }

  std::vector<std::string> sounds;
  std::vector<EEffect> marks;
  bool isVisible = false;
  int appearances = 0;
};

/// A battle with round numbers and no luck, on an empty field.
class BattleTest : public WorldTest {
 protected:
  static constexpr ETeam PLAYER = ETeam::player;
  static constexpr ETeam ENEMY = ETeam::enemy;

  BattleTest() {
    static_cast<TableParameters&>(parameters) = {.chantBarWaitDurationPerMana = 1e9f};
    static_cast<CombatParameters&>(parameters) = {.criticalRate = 0,
                                                  .criticalDamageScale = 2,
                                                  .speedScale = 0.001f,
                                                  .comboBufs = {{3, 0.1f}, {6, 0.2f}}};
    static_cast<EnemyParameters&>(parameters) = {.sallyWaitTime = 1};
    setup.player.status = setup.enemy.status = {.hp = 1000, .maxHp = 1000};
    battle.SetView({view, view});
  }

  void BeginWithCannons() {
    battle.Reset(setup);
    battle.Start();
  }

  void Begin() {
    BeginWithCannons();
    fighters.Clear();
  }

  /// Each call takes over the row of another kind.
  CardPtr Card(const FighterSpec& spec = {}) {
    const auto kind = static_cast<EFighterKind>(nextKind++);
    *std::ranges::find(FighterDatabase::Instance().fighters, kind, &FighterDataSource::kind) = {
        .kind = kind,
        .uniqueSkill = spec.skill,
        .numberStr = "0",
        .hp = spec.hp,
        .offence = spec.offence,
        .attackSpeed = spec.attackSpeed,
        .attackRange = spec.range,
        .speed = spec.speed,
        .durability = spec.durability,
        .attackObjKind = spec.weapon,
        .size = 0.4f,
        .suit = spec.suit,
        .bashDistance = spec.bashDistance};
    SkillDataParamPerLevel level;
    for (const float value : spec.params) level.param.push_back({.value = value});
    std::ranges::find(SkillDatabase::Instance().skills, spec.skill, &SkillData::kind)->paramPerLevel = {
        level};
    const CardPtr card = FighterDatabase::Instance().Create(kind, 0);
    card->numbers = spec.numbers;
    return card;
  }

  /// Cards with these raw numbers.
  Deck DeckOf(const std::vector<int>& numbers) {
    const CardPtr model = Card();
    Deck deck;
    for (const int number : numbers) {
      deck.Add(model->Copy());
      deck.cards.back()->numbers = {number};
    }
    return deck;
  }

  /// Straight onto the field, marching.
  BattleFighter& Place(ETeam team, int lane, float z, const CardPtr& card) {
    BattleFighter& fighter = fighters.Birth(card, {Field::LaneX(lane), BATTLE_FIELD_Y, z}, team, lane, 0);
    fighter.GoToMarch();
    fighter.UpdateState();
    return fighter;
  }
  BattleFighter& Place(ETeam team, int lane, float z, const FighterSpec& spec = {}) {
    return Place(team, lane, z, Card(spec));
  }

  /// Plays the player's card on the middle lane, and gives its fighter.
  BattleFighter& Play(const CardPtr& card) {
    EXPECT_TRUE(player.GetChantField().PutCardOn(card, card->numbers, 1, player.SummonPos(1), true));
    return *fighters.Fighters().back();
  }

  static void Hit(IDamagable& target, float damage, ETeam by = ENEMY) {
    target.Damage(damage, nullptr, by, 0);
  }
  float Mana() const { return player.Gauge().Mana().Value(); }

  Parameters& parameters = Parameters::Instance();
  RecordingView view;
  BattleSetup setup;
  Battle battle;
  BattleLeader& player = battle.Player();
  BattleLeader& enemy = battle.Enemy();
  BattleFighterManager& fighters = battle.FighterManager();

 private:
  int nextKind = static_cast<int>(EFighterKind::heavyWarrior0);
};

/// The same for a table of cases, each with a `name`.
template <class Case>
class BattleCaseTest : public BattleTest, public testing::WithParamInterface<Case> {};

inline constexpr auto CASE_NAME = [](const auto& info) { return std::string(info.param.name); };

}  // namespace Chainkeep
