/*
 * Builds the player's table, and the marks that go with it on the field, node by node.
 * AddCardTable calls one helper for each part, which hangs its nodes under the given parent,
 * attaches the component that runs them and returns a reference to it. The references to pile,
 * hand, bin, reset button, full combo and lanes meet at the end in one TableCardsManager, so that
 * has to be added after them. The battlefield must be built first, since its camera, units and
 * lane places are dereferenced here.
 */
#include "battle/table/table_layout.h"

#include "battle/engine/battle.h"
#include "battle/table/meters/chant_bar.h"
#include "battle/table/meters/chant_field_view.h"
#include "battle/table/meters/combo_manager_view.h"
#include "battle/table/meters/full_combo_cannon_view.h"
#include "battle/table/play/table_cards_manager.h"
#include "battle/table/table_placement.h"
#include "battle/view/battlefield_view.h"
#include "battle/view/fields/chant_place_view.h"
#include "battle/view/fields/field_picture.h"
#include "battle/view/fighters/battle_fighter_view.h"
#include "data/parameters/parameters.h"
#include "platform/field/box_collider.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

// From the table's centre.
constexpr float CHAIN_Y = 142, CARDS_Y = -2, MANA_Y = -166, SLOT_PITCH = 156, SIDES_X = 298;

// Both come from the constants of the painted field, so the canvas rectangles follow if the
// picture's measures change.
constexpr Vec2 LANES_CENTER = FieldPicture::OnCanvas(FieldPicture::LANES_CENTER);
constexpr float LANES_HEIGHT = Field::LANE_LENGTH * FieldPicture::UNITS_ALONG;

/// An arrow that bobs where its lane begins, for as long as it is active.
class DropHint final : public Component {
  // Runs each time the hint is shown. The tween is bound to the node's active time, so hiding the
  // hint ends the endless loop, and showing it again does not stack a second one on it. The arrow
  // swings 36 units, from -186 up to -150 and back.
  void OnEnable() override {
    TweenAnchoredMove(GetNode(), {0, -150}, 0.45f)
        .From(Vec2(0, -186))
        .SetEase(EEase::inOutSine)
        .SetLoops(LOOP_FOREVER, ELoop::yoyo)
        .BindTo(GetNode().WhileActive());
  }
};

/// Together the lanes take a card anywhere above the table, so that a quick flick is enough.
void AddLaneCollider(Node& domain, int lane, int numLanes) {
  // Neighbouring boxes meet halfway between their lanes. With a spacing of 2 and centres at -2, 0
  // and 2, lane 0 would run from -4 to -1, its outer verge included, and lane 1 from -1 to 1.
  constexpr float NEAR_Z = Field::PLAYER_EDGE_Z - 0.7f, FAR_Z = Field::ENEMY_EDGE_Z + 3, VERGE = 1;
  const float left = Field::LaneX(lane) - Field::LANE_SPACING / 2 - (lane == 0 ? VERGE : 0);
  const float right = Field::LaneX(lane) + Field::LANE_SPACING / 2 + (lane == numLanes - 1 ? VERGE : 0);
  // A nearly flat box on the ground. Its centre is given in the coordinates of the domain's node,
  // which is left unmoved under the field, so the lane's place is in the collider and not in the
  // node.
  domain.Add<BoxCollider>(DroppableDomain::LAYER, Vec3(right - left, 0.001f, FAR_Z - NEAR_Z),
                          Vec3((left + right) / 2, BATTLE_FIELD_Y, (NEAR_Z + FAR_Z) / 2));
}

// Each lane gets two things: a rectangle on the canvas, which carries the hint, and a domain on
// the field, which takes the drop. The lane number indexes the player's places, so numBattleLine
// must not exceed Field::MAX_LANES, the number that AddBattlefield fills.
LaneDropField& AddLanes(Node& area, Battle& battle, BattlefieldView& field) {
  const int numLanes = Parameters::Instance().numBattleLine;
  std::vector<Handle<Node>> lines;
  std::vector<Handle<DroppableDomain>> domains;
  for (int lane = 0; lane < numLanes; ++lane) {
    Node& line =
        AddNode(area, fmt::format("DroppableArea{}", lane)).Size(FieldPicture::LANE_WIDTH, LANES_HEIGHT);
    // A child of the lane's rectangle, so it moves along when the rectangle is lined up with its
    // lane.
    Node& hint = AddPicture(line, "Hint", "table/drop_arrow").Size(84).Alpha(0.85f).Hidden().With<DropHint>();
    Node& domain = field.GetNode().AddChild(fmt::format("DroppableDomain{}", lane));
    AddLaneCollider(domain, lane, numLanes);
    lines.emplace_back(line);
    domains.emplace_back(domain.Add<DroppableDomain>(lane, *field.SideOf(ETeam::player).places[lane], hint));
  }
  // The rectangles have no sideways position until this component starts and moves them.
  area.Add<DroppableAreaPositionAdjuster>(*field.camera, std::move(lines));
  // Added after the rectangles, because CardTable promises that the first children of this node
  // are "DroppableArea0" and on.
  Label& name = AddLabel(area, "GhostName", {}, Theme::SMALL).Size(260, 64);
  return area.Add<LaneDropField>(
      battle, LaneDropField::Parts{*field.camera, BattleFighterView::Create(*field.units, "Ghost"), name,
                                   std::move(domains)});
}

// Both sides get a cannon, but the controller is handed the player's alone.
FullComboController& AddFullCombo(Node& layer, Battle& battle) {
  AddFullComboCannon(layer, "EnemyComboCannon", battle.Enemy()).At(0, FieldPicture::OnCanvas({0, 130}).y);
  Node& cannon =
      AddFullComboCannon(layer, "ComboCannon", battle.Player()).At(0, FieldPicture::OnCanvas({0, 742}).y);
  const auto root = AddNode(layer, "FullCombo").At(0, LANES_CENTER.y);
  const auto banner = AddNode(root, "Banner").Size(680, 170).Hidden();
  AddRays(banner).Size(720).Tint(Theme::GOLD);
  AddImage(banner, "Ribbon", "ui/ribbon_red").Size(700, 150);
  // The links lie along an arch. The middle one is at height 104, those at 95 to either side at
  // about 100 and turned by 4.5, those at 190 at about 89 and turned by 9. Dividing by 21 gives
  // the slope of that curve in degrees (2x / 2400 in radians), so the two divisors have to change
  // together.
  for (const float x : {-190.0f, -95.0f, 0.0f, 95.0f, 190.0f}) {
    AddPicture(banner, "Link", "table/chain_link").Size(112, 56).At(x, 104 - x * x / 2400).Rotate(-x / 21);
  }
  AddLabel(banner, "Text", "$$battle_full_combo", Theme::Outlined(72))
      .Size(540, 104)
      .At(0, 12)
      .OneLine()
      .Tint(Theme::GOLD);
  // The controller sits on the root and not on the banner, which starts out hidden.
  return root.With<FullComboController>(battle, *banner, cannon);
}

BattleCardStack& AddPile(Node& table, Battle& battle) {
  // Smaller and in the shade, so that its top card is not taken for a fourth of the hand.
  constexpr float SCALE = 0.84f;
  // The slot picture is not scaled as a node, so the scale is worked into its size, while the heap
  // takes it as a node scale for the cards inside. The count and the caption hang on the pile
  // itself and so stay at full size and out of the shade.
  const Vec2 size = BattleCardController::SIZE * CARD_SCALE_ON_STACK * SCALE;
  const auto pile =
      AddPicture(table, "Pile", "cards/slot").Size(size.x, size.y).At(-SIDES_X - 3, CARDS_Y - 24);
  const auto heap = AddNode(pile, "Heap").Scale(SCALE);
  heap.With<DrawEffect>()->tint = Color::Hex(0xcfc4d8);
  Node& cards = AddNode(heap, "Cards");
  const auto tag = AddImage(pile, "Left", "ui/pill").Size(100, 40).Bottom(-44);
  AddPicture(tag, "Icon", "icons/deck").Size(34).Left(10);
  Label& count = AddLabel(tag, "Count", "0", Theme::BODY).Size(46, 40).Right(8, 1).OneLine();
  AddLabel(pile, "Caption", "$$battle_next_card", Theme::SMALL)
      .Size(size.x, 28)
      .Top(-46)
      .OneLine()
      .Tint(Theme::LILAC);
  return pile.With<BattleCardStack>(battle, cards, count);
}

/// Tall enough to take a card whose finger, 80 units below it, is on the bin.
BattleCardTrash& AddTrash(Node& table, Battle& battle) {
  // The frame's top edge is at -46 + 232 / 2 = 70 from the centre of this area. A card held 80
  // above a finger there is at 150, which is just the area's own top edge.
  const auto trash = AddNode(table, "Trash").Size(124, 300).At(SIDES_X, CARDS_Y + 26);
  const auto frame = AddPanel(trash, "Frame", EPanel::well).Size(108, 232).At(0, -46);
  Node& cards = AddNode(frame, "Cards").At(0, -52);
  Image& icon = AddPicture(frame, "Bin", "table/trash").Size(100).At(0, 58);
  return trash.With<BattleCardTrash>(battle, frame.GetNode(), icon, cards);
}

BattleCardReadyField& AddHand(Node& table, Battle& battle) {
  constexpr Vec2 CARD = BattleCardController::SIZE;
  const auto hand =
      AddNode(table, "Hand").Size(SLOT_PITCH * BattleCardReadyField::CARD_QUANTITY, CARD.y).At(0, CARDS_Y);
  BattleCardReadyField::Places slots;
  for (int slot = 0; slot < BattleCardReadyField::CARD_QUANTITY; ++slot) {
    // Slot 1 is the middle one: the three slots stand at -156, 0 and 156. The offset of 1 holds
    // for a hand of three and has to change with CARD_QUANTITY.
    const float x = SLOT_PITCH * static_cast<float>(slot - 1);
    slots[slot] = AddPicture(hand, fmt::format("Slot{}", slot), "cards/slot").Size(CARD.x, CARD.y).At(x, 0);
  }
  return hand.With<BattleCardReadyField>(battle, slots, *AddNode(hand, "Cards"));
}

// The area has the size of the button but is not hidden with it, so it can carry the controller
// and still be measured while the button is away. The price is turned into text once, when the
// table is built.
DeckResetController& AddReset(Node& table, Battle& battle) {
  const auto area = AddNode(table, "DeckReset").Size(400, 140).At(0, CARDS_Y);
  const std::string price = std::to_string(Parameters::Instance().resetDeckMana);
  const auto button =
      AddPriceButton(area, "Reset", "icons/mana", price, "$$battle_reset_deck", EButton::primary)
          .Size(400, 140)
          .Sound("")
          .Hidden();
  AddPicture(button, "Picture", "table/reset").Size(84).Left(18, 4);
  return area.With<DeckResetController>(battle, *button);
}

}  // namespace

CardTable AddCardTable(Node& layer, Battle& battle, BattlefieldView& field) {
  Node& droppableArea = AddNode(layer, "Lanes").Size(520, LANES_HEIGHT).At(LANES_CENTER.x, LANES_CENTER.y);
  LaneDropField& lanes = AddLanes(droppableArea, battle, field);
  Node& border = AddNode(layer, "Border").Size(520, 40).With<BorderTracer>(battle, *field.camera);
  FullComboController& fullCombo = AddFullCombo(layer, battle);

  // The adjuster moves the footing, and everything on the table goes with it. Lanes, border and
  // full combo hang on the layer instead, because they have to stay with the field when the table
  // is lifted.
  const auto footing = AddNode(layer, "Footing").Wide().Bottom().With<TableLayoutAdjuster>();
  const auto table = AddNode(footing, "Table").Wide().Height(CardTable::HEIGHT).Bottom();
  // It reaches down as far as the table is ever lifted.
  const auto board = AddImage(table, "Board", "table/board").Wide();
  // The board hangs from the table's top edge at its sprite's own height. The table is 400 high
  // and is lifted by up to 140, so a sprite lower than 540 would leave a gap at the bottom of a
  // tall screen.
  board.Height(board->GetSprite().Size().y).Top()->tiled = true;
  board->isOpaque = true;  // The ground beneath the field's painting lies under it.

  ChantBar& chantBar = AddChantBar(table, "Mana", battle.Player().Gauge()).At(0, MANA_Y);
  BattleCardStack& pile = AddPile(table, battle);
  BattleCardTrash& trash = AddTrash(table, battle);
  ChantFieldView& lastNumbers = AddChantFieldView(table, battle).At(0, CHAIN_Y);
  AddComboView(table, battle).At(-254, CHAIN_Y + 4);
  BattleCardReadyField& hand = AddHand(table, battle);
  DeckResetController& reset = AddReset(table, battle);
  // The manager keeps references to these parts, so none of them may be destroyed before it.
  TableCardsManager& cards = table.With<TableCardsManager>(
      battle, TableCardsManager::Parts{pile, hand, trash, reset, fullCombo, lanes});
  return {cards, chantBar, lastNumbers, droppableArea, border};
}

}  // namespace Chainkeep
