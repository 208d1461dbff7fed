/*
 * Builds the nodes of one reward set: a button, a panel on it, and four faces laid over one
 * another, of which RewardCardPanel::Set later shows one. The faces for synthesis and for a change
 * of numbers share a frame and add their own contents to its well. Views and labels are made
 * first, then handed by reference to the components that fill them.
 */
#include "collection/cards/card_views_layout.h"
#include "data/relic_views/relic_views_layout.h"
#include "dungeon/rewards/reward_panels.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// A number as it stands on a card.
Label& AddNumberPlate(Node& well, std::string name, float x) {
  Node& plate = AddPicture(well, std::move(name), "cards/number_plate").Size(66).Bottom(10, x);
  return AddLabel(plate, "Number", {}, Theme::Inked(37))
      .Stretch({4, 0, 4, 4})
      .Tint(Color::Hex(0xcf2b48))
      .OneLine();
}

/// A face laid out like a relic's: a picture, a name, and the node "Well" below them.
Widget<> AddActionFace(Node& panel, std::string name, std::string_view picture, std::string_view title,
                       Color glow) {
  Node& face = AddPanel(panel, std::move(name), EPanel::slate).Stretch();
  AddImage(face, "Glow", "ui/glow").Size(270).Top(-16).Tint(glow.WithAlpha(0.6f));
  AddPicture(face, "Picture", picture).Top(30);
  AddLabel(face, "Name", title).Top(202).Wide(16).OneLine();
  AddPanel(face, "Well", EPanel::well).Stretch({14, 246, 14, 20});
  return face;
}

Node& AddSynthesisFace(Node& panel) {
  Node& face =
      AddActionFace(panel, "Synthesis", "rewards/synthesis", "$$reward_synthesis_name", Theme::PURPLE);
  // The name has to match the one given in AddActionFace, since the result is used directly.
  AddLabel(*face.Find("Well"), "Explanation", "$$reward_synthesis_short", Theme::SMALL).Stretch({12, 8});
  return face;
}

ChangeNumberCardPanelView& AddChangeNumberFace(Node& panel) {
  Node& face = AddActionFace(panel, "ChangeNumber", "rewards/change_number", "$$reward_change_number_name",
                             Theme::GREEN);
  Node& well = *face.Find("Well");
  AddLabel(well, "Explanation", "$$reward_change_number_short", Theme::SMALL).Wide(12).Height(66).Top(6);
  AddPicture(well, "Arrow", "icons/next").Size(44).Bottom(21);
  // The amount is written over the picture, while the two plates stand in the well at -64 and 64,
  // on either side of the arrow. The labels go in as amount, number before and number after.
  return face.Add<ChangeNumberCardPanelView>(
      *AddLabel(*face.Find("Picture"), "Amount", {}, Theme::Outlined(58)).Width(120).At(0, 3).OneLine(),
      AddNumberPlate(well, "From", -64), AddNumberPlate(well, "To", 64));
}

}  // namespace

Widget<RewardCardPanelSet> AddRewardCardPanelSet(Node& parent, std::string name) {
  const auto set =
      AddPressable(parent, std::move(name)).Size(RELIC_CARD_PANEL_SIZE.x, RELIC_CARD_PANEL_SIZE.y);
  // The effect is needed here because SetState tints the panel through it.
  Node& panel = AddNode(set, "Panel").Stretch().With<DrawEffect>();
  // The negative margin lets the frame reach 12 beyond the panel, so it shows around the faces
  // that are added after it.
  Node& selectFrame = AddPanel(panel, "SelectFrame", EPanel::highlight).Stretch(-12).Hidden();

  Node& cardFace = AddPanel(panel, "CardOffer", EPanel::slate).Stretch();
  // Added before the card, so that it lies behind it.
  Image& cardGlow = AddRays(cardFace).Size(330).At(0, 48);
  DeckInfoCardPanelView& card = AddCardPanelView(cardFace).Scale(1.06f).At(0, -10);
  RelicInformationView& relic = AddRelicCardPanel(panel);
  Node& synthesis = AddSynthesisFace(panel);
  ChangeNumberCardPanelView& changeNumber = AddChangeNumberFace(panel);
  // Added after the faces, so the tag lies on top of whichever one is shown.
  const auto tag = AddImage(panel, "Kind", "rewards/tag").Size(190, 44).Top(-24);

  // The faces must stand in the order of EBattleRewardKind, because Set picks one by the number of
  // the kind. A swap here would show, for example, the synthesis face for a relic.
  auto& view = panel.Add<RewardCardPanel>(RewardCardPanel::Parts{
      .faces = {cardFace, relic.GetNode(), synthesis, changeNumber.GetNode()},
      .cardInfoView = card,
      .cardGlow = cardGlow,
      .relicView = relic,
      .changeNumberView = changeNumber,
      .kindTag = tag,
      .kindText = AddLabel(tag, "Text", {}, Theme::SMALL).Stretch({16, 2, 16, 5}).OneLine()});
  // Goes on the button node and not on the panel, since OnClickObservable looks for the button on
  // its own node.
  return set.With<RewardCardPanelSet>(view, selectFrame);
}

}  // namespace Chainkeep
