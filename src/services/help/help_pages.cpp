/*
 * Holds the figures and tuned numbers of the help topics as plain data and makes no nodes.
 * DescribeHelpPage gives a topic's icon and rows of figures, which the page builder turns into
 * sections. HelpNumbers feeds the placeholders in the texts, and DescribeHelpPage draws on it too,
 * so that a figure and its paragraph quote the same value.
 */
#include "services/help/help_pages.h"

#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

using enum EFighterKind;
using EForm = HelpFigure::EForm;

// `size` is the width alone, as the layout sets the height; `none` only fills the field before it.
// The other helpers leave the size at 0, because cards and fighters get cells of fixed width and a
// sign fits its text.
HelpFigure Pic(std::string sprite, float size = 96) {
  return {EForm::picture, std::move(sprite), none, size};
}
HelpFigure Card(EFighterKind kind, std::string numbers = {}) {
  return {EForm::card, std::move(numbers), kind};
}
HelpFigure Ally(EFighterKind kind) { return {EForm::ally, {}, kind}; }
HelpFigure Enemy(EFighterKind kind) { return {EForm::enemy, {}, kind}; }
HelpFigure Sign(std::string text) { return {EForm::sign, std::move(text)}; }
HelpFigure Times(auto count) { return Sign(fmt::format("×{}", count)); }

}  // namespace

// A topic with one value leaves the second at 0, and one without values gives two zeros. The first
// may also be drawn in an illustration, so swapping a pair can change the picture as well as the
// text.
std::array<int, 2> HelpNumbers(EHelpKind kind) {
  const Parameters& tuning = Parameters::Instance();
  switch (kind) {
    case EHelpKind::deck:
      return {tuning.numCardInReadyField};
    case EHelpKind::summon:
      return {tuning.needManaUncontinuousNumber, static_cast<int>(MAX_MANA)};
    case EHelpKind::full_combo:
      // An empty table makes at() throw, so the tuning must hold at least one entry.
      return {tuning.comboBufs.at(0).combo};
    case EHelpKind::shuffle:
      return {tuning.resetDeckMana};
    case EHelpKind::win_and_rewards:
      return {static_cast<int>(REST_RECOVER_AMOUNT), tuning.defaultRewardCards};
    case EHelpKind::mirrel_change:
      return {tuning.changeNumberSelectLimit};
    case EHelpKind::coffin_ticket:
      return {NUM_TICKETS_FOR_TREASURE};
    case EHelpKind::soul_power_up:
      return {MAX_UNIT_LEVEL};
    case EHelpKind::player_level:
      return {MAX_PLAYER_LEVEL};
    case EHelpKind::carry_on_cards:
      return {tuning.GetNumCarryOnCards(1), MAX_CARRY_ON_CARDS};
    case EHelpKind::everyones_tower:
      // The ground floor holds no battle.
      return {MAX_EVERYONES_TOWER_FLOOR - 1, MAX_DAILY_EVERYONES_TOWER_BY_ADS};
    default:
      return {};
  }
}

// Row i belongs to the text "help_<name>i", so a new row needs a new text, and rows and texts must
// be reordered together. A single figure stands beside its paragraph, a longer row above it.
HelpPage DescribeHelpPage(EHelpKind kind) {
  // These shared figures are built on each call, even when the caller wants only the icon.
  const HelpFigure to = Pic("icons/next", 52), plus = Pic("icons/plus", 52), up = Pic("icons/up", 64);
  const HelpFigure link = Pic("table/chain_link", 60), broken = Pic("table/chain_broken", 72);
  const HelpFigure mana = Pic("icons/mana", 72), pile = Pic("cards/back", 108), hit = Pic("effects/hit", 84);
  const HelpFigure ourKeep = Pic("battle/fortress_player", 250),
                   theirKeep = Pic("battle/fortress_enemy", 250);
  // Worked out before the topic is chosen, so it reads "×0" where HelpNumbers has no value. Use it
  // only where the first number is the one to show, as in summon, shuffle and coffin_ticket.
  const HelpFigure quoted = Times(HelpNumbers(kind)[0]);

  // clang-format off
  switch (kind) {
    case EHelpKind::deck: return {"icons/deck", {
        {pile, to, Card(heavyWarrior0, "4"), Card(archer0, "3"), Card(mage0, "8")},
        {Card(primeCat, "1"), Card(horse0, "10"), Card(knight0, "3/8"), Card(crownCat, "*")},
        {Card(spear0, "7"), to, Pic("table/trash_open", 128)}}};
    // A chain goes up by one and runs on from 10 to 1, so 9, 10, 1 stays linked. From 3 to 8 the
    // link is broken, and the mana figure with `quoted` gives the price of that.
    case EHelpKind::summon: return {"icons/mana", {
        {Card(heavyWarrior0, "4"), to, Ally(heavyWarrior0)},
        {Card(archer0, "9"), link, Card(spear0, "10"), link, Card(primeCat, "1")},
        {Card(archer0, "3"), broken, Card(mage0, "8"), mana, quoted}}};
    case EHelpKind::line: return {"icons/flag", {
        {Ally(archer0), Ally(heavyWarrior0), hit, Enemy(knight0)},
        {Pic("battle/flag_player0"), Ally(horse0), to, Pic("battle/flag_enemy0")},
        {Ally(cannon0), ourKeep, Ally(cannon0)}}};
    case EHelpKind::full_combo: return {"icons/cannon", {
        {Card(primeCat, "1"), link, Card(horse0, "2"), link, Card(archer0, "3"), up},
        {Pic("table/combo_cannon", 130), Pic("table/combo_bullet", 56), Times(3), theirKeep},
        {Pic("table/trash"), Pic("table/reset"), to, Pic("table/chain_broken", 120)}}};
    case EHelpKind::shuffle: return {"table/reset", {
        {Pic("cards/slot", 108), to, Pic("table/reset", 120), mana, quoted},
        {Pic("table/trash_open", 128), to, pile, Pic("cards/joker")}}};
    case EHelpKind::win_and_rewards: return {"icons/crown", {
        {Ally(knight0), hit, Pic("battle/fortress_enemy_ruined", 250)},
        {Pic("icons/card"), Pic("icons/relic"), Pic("icons/synthesis"), Pic("icons/number_change")},
        {Pic("rooms/rest", 128), to, ourKeep, Pic("effects/heal_cross", 64)}}};
    case EHelpKind::relic: return {"icons/relic", {
        {Pic("relics/comboAttackUp"), Pic("relics/heartHpUp"), Pic("relics/hpFullAttackUp"), Pic("relics/comboHpRecover")},
        {Pic("relics/clubAttackUp"), plus, Pic("relics/clubAttackUp"), to, Sign("Lv.2")},
        {Pic("relics/spadeHpUpMinor"), Sign("<"), Pic("relics/spadeHpUp", 128)}}};
    // A card with two numbers can link by either: 3/8 follows 2 as a 3, and 9 follows it as an 8.
    case EHelpKind::synthesis: return {"icons/synthesis", {
        {Card(archer0, "3"), plus, Card(mage0, "8"), to, Card(knight1, "3/8")},
        {Card(horse0, "2"), link, Card(knight1, "3/8"), link, Card(archer0, "9")},
        {Pic("icons/offence"), plus, Pic("icons/hp"), to, Card(knight1)}}};
    // The change wraps like the chain: 5 and +2 give 7, while 10 and +1 give 1.
    case EHelpKind::mirrel_change: return {"icons/number_change", {
        {Card(mage0, "5"), Sign("+2"), to, Card(mage0, "7")},
        {Card(spear0, "10"), Sign("+1"), to, Card(spear0, "1")}}};
    // One figure to a row makes this page a list without step numbers, since the page builder
    // numbers the sections only if every row has more than one figure.
    case EHelpKind::unit_kinds: return {"icons/offence", {
        {Card(heavyWarrior0)}, {Card(horse0)}, {Card(archer0)}, {Card(mage0)}, {Card(spear0)}}};
    case EHelpKind::skill: return {"icons/star", {
        {Ally(mage0), Pic("effects/fireball", 84), Enemy(slime0), Enemy(slime0)},
        {Card(horse0), plus, Pic("icons/offence", 84), Pic("icons/hp", 84), Pic("icons/speed", 84)}}};
    case EHelpKind::coffin_ticket: return {"icons/ticket", {
        {Pic("dungeons/dungeon0", 160), to, Pic("icons/ticket")},
        {Pic("icons/ticket"), quoted, to, Pic("boxes/normal_open", 160)},
        {Pic("boxes/silver", 140), Pic("boxes/gold", 140), Pic("boxes/king", 140)}}};
    case EHelpKind::soul: return {"icons/tab_cards", {
        {Pic("boxes/normal_open", 160), to, Card(knight0), Card(healer0)},
        {Card(slime0), Card(knight1), Card(mage2), Card(greatMage)},
        {Card(healer0), to, Pic("dungeons/dungeon1", 160)}}};
    case EHelpKind::soul_power_up: return {"icons/up", {
        {Card(heavyWarrior0), plus, Pic("icons/gold"), to, Sign("Lv.2")},
        {Pic("icons/offence"), up, Pic("icons/hp"), up, Pic("icons/exp")}}};
    case EHelpKind::player_level: return {"icons/exp", {
        {Card(horse0), up, to, Pic("icons/exp", 120)},
        {ourKeep, Ally(cannon0), up},
        {Ally(primeCat), up, Pic("icons/stamina"), up}}};
    case EHelpKind::carry_on_cards: return {"icons/card", {
        {Card(archer1), Card(heavyWarrior0), to, Pic("dungeons/dungeon0", 160)},
        {Card(archer1), to, Pic("cards/slot", 108), Pic("tutorial/hand")},
        {Card(archer1), Card(heavyWarrior0), Pic("cards/slot", 108), Pic("icons/lock")}}};
    case EHelpKind::training_room: return {"icons/tab_offering", {
        {Pic("icons/offering_offenceUp", 140), Pic("icons/offering_hpUp", 140), Pic("icons/offering_speedUp", 140)},
        {Pic("icons/gold"), to, Card(knight0), Pic("icons/offence"), up}}};
    case EHelpKind::cardboard: return {"portraits/cardboard0", {
        {Ally(horse0), hit, Ally(cardboard0), Enemy(knight0)},
        {Ally(cardboard0), to, Sign("?"), Ally(manaPod0), Ally(knight0)}}};
    case EHelpKind::wall: return {"portraits/wall0", {
        {Ally(knight0), hit, Enemy(wall0), Enemy(spear0)},
        {mana, up, Enemy(wall0), hit, Enemy(horse0)}}};
    case EHelpKind::mana_potion: return {"portraits/manaPod0", {
        {Ally(horse0), to, Ally(manaPod0), Enemy(heavyWarrior0)},
        {Ally(manaPod0), mana, Ally(manaPod1), mana, mana}}};
    case EHelpKind::everyones_tower: return {"icons/tab_tower", {
        {Ally(knight0), Pic("dungeons/tower", 170), Enemy(knight1)},
        {Pic("icons/clock"), Pic("icons/video"), Pic("icons/diamond")},
        {Pic("icons/crown"), up, to, Pic("icons/gold"), Pic("icons/diamond")}}};
    // With no default, a compiler that checks enum switches can point out a topic without a page.
    // `max` only counts the topics, so it leaves the switch and ends in the throw below, as does a
    // value outside the enum.
    case EHelpKind::max: break;
  }
  // clang-format on
  throw std::out_of_range("no such help topic");
}

}  // namespace Chainkeep
