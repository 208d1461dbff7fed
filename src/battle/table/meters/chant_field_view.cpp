/*
 * Shows which numbers the last card carried and, on either side, which numbers would link to them.
 * Awake starts from the joker state and then listens to two streams of the player: a number change
 * redraws the plate and both neighbours and pops the plate, and a combo that falls to 0 while the
 * battle runs swaps both links for broken ones for a while.
 */
#include "battle/table/meters/chant_field_view.h"

#include "battle/table/cards/pace.h"
#include "framework/core/message_database.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

constexpr float GROW_SECONDS = 0.2f, SHRINK_SECONDS = 0.05f, BREAK_SECONDS = 0.6f;
constexpr Vec2 PLATE_SIZE{76, 76}, PAIR_PLATE_SIZE{112, 76};

// Numbers lie on a ring from 0 to CARD_NUMBER_MAX, so one below 0 is CARD_NUMBER_MAX and one above
// that is 0. Adding COUNT first keeps the left side of % from going negative, where C++ would give
// a negative remainder: 0 with step -1 becomes COUNT - 1.
std::string NeighboursOf(std::span<const int> numbers, int step) {
  constexpr int COUNT = CARD_NUMBER_MAX + 1;
  std::vector<int> next;
  for (const int number : numbers) next.push_back((number + step + COUNT) % COUNT);
  return FighterData::SortedNumberString(next);
}

}  // namespace

void ChantFieldView::SetNumber(std::span<const int> numbers) {
  const bool isJoker = std::ranges::count(numbers, JOKER_NUMBER) > 0;
  parts.numberText.SetText(FighterData::SortedNumberString(numbers));
  parts.numberText.GetNode().SetActive(!isJoker);
  parts.joker.SetActive(isJoker);
  parts.plate.SetSize(!isJoker && numbers.size() > 1 ? PAIR_PLATE_SIZE : PLATE_SIZE);
  for (const Neighbour& side : parts.neighbours) {
    side.text.SetText(isJoker ? Tova::GetText("battle_any_number") : NeighboursOf(numbers, side.step));
  }
}

void ChantFieldView::PopNumber() {
  // Finishes a pop still under way, so that quick plays do not run two scale sequences on one
  // plate.
  pop.Kill(true);
  pop = Sequence(*this)
            .Append(TweenScale(parts.plate, 2, Paced(battle, GROW_SECONDS)))
            .Append(TweenScale(parts.plate, 1, Paced(battle, SHRINK_SECONDS)).SetEase(EEase::inSine));
}

void ChantFieldView::Awake() {
  static constexpr std::array ANY{JOKER_NUMBER};
  SetNumber(ANY);
  BattleLeader& player = battle.Player();
  player.GetChantField().NumberChanged().Subscribe(*this, [this](const ChainNumbers& numbers) {
    // Without numbers the view goes back to the joker, and does so without a pop.
    if (!numbers) return SetNumber(ANY);
    SetNumber(*numbers);
    PopNumber();
  });
  player.Combos().ComboChanged().Subscribe(*this, [this](Comboinfo change) {
    if (change.currentCombo == 0 && battle.IsRunning()) breaking = ShowBreak();
  });
}

Task<> ChantFieldView::ShowBreak() {
  for (const Neighbour& side : parts.neighbours) {
    side.link.SetSprite("table/chain_broken");
    // Ends a shake left from an earlier break before a new one starts on the same link.
    KillTweens(side.link.GetNode(), true);
    ShakeRotation(side.link.GetNode(), {0, 0, 25}, BREAK_SECONDS, 14);
  }
  co_await Delay(BREAK_SECONDS);
  for (const Neighbour& side : parts.neighbours) side.link.SetSprite("table/chain_link");
}

Widget<ChantFieldView> AddChantFieldView(Node& parent, Battle& battle) {
  const auto view = AddPanel(parent, "Chain", EPanel::well).Size(316, 60);
  const auto addNeighbour = [&](std::string name, int step) {
    const auto x = static_cast<float>(step);
    Image& link = AddPicture(view, "Link", "table/chain_link").Size(60, 30).At(56 * x, 0);
    Label& text = AddLabel(view, std::move(name), {}, Theme::Outlined(32))
                      .Size(56, 48)
                      .At(121 * x, 1)
                      .OneLine()
                      .Tint(Theme::GOLD);
    return ChantFieldView::Neighbour{step, text, link};
  };
  const std::array neighbours{addNeighbour("Below", -1), addNeighbour("Above", 1)};
  const auto plate = AddImage(view, "Last", "cards/number_plate_wide");
  Label& number = AddLabel(plate, "Number", {}, Theme::Inked(48)).Stretch({8, 0, 8, 4}).OneLine();
  Node& joker = AddPicture(plate, "Joker", "cards/joker").Size(54).At(0, 3);
  return view.With<ChantFieldView>(battle, ChantFieldView::Parts{plate, number, joker, neighbours});
}

}  // namespace Chainkeep
