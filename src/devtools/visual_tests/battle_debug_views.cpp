/*
 * Draws debugging details over the battle: a text with a fighter's values, flat shapes for its
 * attack range and size, and a text about a leader. Create builds the nodes, Read takes a snapshot
 * of a fighter, and Set turns such a snapshot into text and scales. The shapes are one unit
 * across, so their scales are sizes in world units as long as Update cancels the scale inherited
 * from the parents.
 */
#include "devtools/visual_tests/battle_debug_views.h"

#include "battle/view/fields/field_picture.h"
#include "platform/storage/enum_name.h"
#include "theme/palette.h"

namespace Chainkeep {
namespace {

constexpr std::string_view CIRCLE = "ui/circle";

/// One world unit across, in the node's x-y plane, which lies on the ground.
PlaneRenderer& AddShape(Node& parent, std::string name, Color color) {
  // The two turns cancel out, so the plane keeps its usual orientation. The outer node's x and y
  // axes now lie along the ground, and callers can scale width and depth there.
  Node& node = parent.AddChild(std::move(name)).SetLocalAngles({90, 0, 0});
  auto& shape =
      node.AddChild("Shape").SetLocalAngles({-90, 0, 0}).Add<PlaneRenderer>(Sprite::Find(CIRCLE), Vec2(1));
  shape.SetTint(color);
  shape.sortingOrder = FieldPicture::underFoot;
  return shape;
}

// Gives "null" without an opponent, the kind for a fighter, and otherwise the team followed by "
// leader".
std::string NameOf(IDamagable* opponent) {
  if (!opponent) return "null";
  const BattleFighter* fighter = opponent->AsFighter();
  return fighter ? EnumName(fighter->Kind()) : EnumName(opponent->GetTeam()) + " leader";
}

}  // namespace

BattleFighterDebugView& BattleFighterDebugView::Create(Node& parent) {
  TextStyle style = Theme::Outlined(15);
  style.align = EAlign::left;
  style.lineHeight = 1;
  Node& node = parent.AddChild("Debug");
  Node& textRoot =
      node.AddChild("Text").SetLocalPosition({0.1f, 0.1f, 0}).SetLocalScale(FieldPicture::ART_SCALE);
  auto& text = textRoot.Add<TextRenderer>("", style);
  text.billboard = true;
  text.sortingOrder = FieldPicture::effects;
  PlaneRenderer& range = AddShape(node, "Range", Theme::RED.WithAlpha(0.25f));
  // Takes the outer node, not the plane, because its axes are the ones that Set scales.
  Node& size = *AddShape(node, "Size", Theme::BLUE.WithAlpha(0.4f)).GetNode().Parent();
  return node.Add<BattleFighterDebugView>(text, range, size);
}

BattleFighterDebugView::Values BattleFighterDebugView::Read(const BattleFighter& fighter) {
  return {
      fighter.GetHP(),          fighter.GetOffence(),          fighter.Size(),  fighter.Data().RangeType(),
      fighter.AttackRange(),    fighter.Data().attackRangeSub, fighter.Speed(), fighter.State(),
      fighter.BattleOpponent(), fighter.AttackTimer(),         fighter.Poison()};
}

void BattleFighterDebugView::SetEnableText(bool isEnabled) const { text.GetNode().SetActive(isEnabled); }

void BattleFighterDebugView::SetEnableRange(bool isEnabled) const {
  attackRangeSprite.GetNode().SetActive(isEnabled);
  sizeTransform.SetActive(isEnabled);
}

void BattleFighterDebugView::Set(const Values& values) const {
  text.text.SetString(
      fmt::format("毒: {}\nhp: {:.1f}\n攻撃: {:.1f}\n攻撃距離: {:.2f}\n移動速度: {:.2f}\nstate: {}\nopp: "
                  "{}\nbattle timer: {:.1f}\n",
                  values.poison, values.hp, values.offence, values.attackRange, values.speed,
                  EnumName(values.state), NameOf(values.opponent), values.battleTimer));
  const bool isRect = values.rangeType == ERangeType::rect;
  // A rectangle uses an empty sprite in place of the circle.
  attackRangeSprite.sprite = isRect ? Sprite() : Sprite::Find(CIRCLE);
  // Ranges reach out from the centre, so they are doubled. With attackRange 3 and attackRangeSub
  // 1, a rectangle becomes 2 wide and 6 deep, and a circle gets a diameter of 6.
  attackRangeSprite.GetNode().Parent()->SetLocalScale(
      isRect ? Vec3(2 * values.attackRangeSub, 2 * values.attackRange, 1) : Vec3(2 * values.attackRange));
  sizeTransform.SetLocalScale(values.size);
}

// Divides the local scale by the world scale. Under a parent of scale 2, a local scale of 1
// becomes 0.5 and the world scale 1, after which further updates change nothing. A scale of zero
// on any axis is left alone, as it cannot be divided by.
void BattleFighterDebugView::Update() {
  const Vec3 world = GetNode().WorldScale();
  if (world.x * world.y * world.z != 0) GetNode().SetLocalScale(GetNode().LocalScale() / world);
}

void BattleLeaderDebugView::SetText(float chantTimer, bool isEnableSally, const FighterData* prev,
                                    Cards hands, Cards stack, Cards chants) const {
  std::string lines = fmt::format("{:.1f}\n{}\n{}\n", chantTimer, isEnableSally ? "True" : "False",
                                  prev ? prev->ToString() : "null");
  // Hands, stack and chants follow in this order, each after its own dashed line, so an empty
  // group can still be told apart.
  for (const Cards cards : {hands, stack, chants}) {
    lines += "---------------\n";
    for (const CardPtr& card : cards) lines += card->ToString() + "\n";
  }
  text.SetText(std::move(lines));
}

}  // namespace Chainkeep
