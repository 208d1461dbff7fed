/*
 * Builds the node trees of the relic views and connects each component to the images and labels it
 * fills. Small helpers make the picture, plain or lit, and the public functions combine them into
 * icons, lists, panels, a pop-up and the list scene. Components hold references to their parts, so
 * the parts are built first.
 */
#include "data/relic_views/relic_views_layout.h"

#include "data/relic_views/relic_list_info_scene_manager.h"
#include "data/relics/relic_database.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

Image& AddRelicImage(Node& icon) { return AddPicture(icon, "Picture").Stretch(); }

// Used as a template by both AddRelicIcon and the grid of AddAppearingRelics, so a change here
// alters the icons of both.
void BuildRelicIcon(Node& icon) { icon.Add<RelicIconView>(AddRelicImage(icon)); }

/// A relic's picture in a pool of light.
Widget<Image> AddLitRelic(Node& parent, float size) {
  Node& stand = AddNode(parent, "Relic").Size(size, size);
  // The negative inset makes the glow larger than its stand: at size 128 it reaches 38.4 beyond
  // each side and spans 204.8.
  AddImage(stand, "Glow", "ui/glow").Stretch(size * -0.3f).Tint(Theme::GOLD.WithAlpha(0.55f));
  return {stand, AddRelicImage(stand)};
}

void BuildRelicInformationPopUp(Node& screen) {
  const auto backdrop = AddBackdrop(Stretch(screen));
  RelicInformationView& view = AddRelicInformation(screen);
  // With touches off, a tap on the panel is left to the backdrop, whose click area closes the
  // pop-up. Otherwise only taps beside the panel would close it.
  view.GetNode().Require<Image>().SetTouchable(false);
  AddLabel(view.GetNode(), "Hint", "$$relic_tap_to_close", Theme::SMALL).Tint(Theme::LILAC).Bottom(-56);
  auto& popUp = screen.Add<RelicInformationPopUp>(*backdrop, screen.Add<CanvasGroup>(), view);
  backdrop.With<ClickArea>().OnClick(popUp, [&popUp] { popUp.Hide(); });
}

}  // namespace

RelicInformationPopUp& RelicInformationPopUp::Create(Node& parent) {
  return parent.Instantiate("RelicInformationPopUp", BuildRelicInformationPopUp)
      .Require<RelicInformationPopUp>();
}

RelicIconView& AddRelicIcon(Node& parent, float size) {
  return parent.Instantiate("Relic", BuildRelicIcon).SetSize(Vec2(size)).Require<RelicIconView>();
}

RelicListView& AddRelicList(Node& parent, float iconSize, GridOptions grid) {
  grid.cell = Vec2(iconSize);
  // The pool starts empty and runs this template whenever it needs icons, after this function has
  // returned, so iconSize is captured by value.
  return AddGrid(parent, "Relics", grid).With<RelicListView>([iconSize](Node& icon) {
    Image& image = AddRelicImage(icon);
    // The level text takes 28% of the icon's width but never less than 14: an icon of 96 gets
    // 26.88, one of 40 gets 14 instead of 11.2.
    const TextStyle style = Theme::Outlined(std::max(14.0f, iconSize * 0.28f));
    icon.Add<RelicLevelIconView>(image, *AddLabel(icon, "Level", {}, style).AutoWidth().BottomRight(0, -6));
  });
}

RelicInformationView& AddRelicInformation(Node& parent) {
  const auto panel = AddPanel(parent, "RelicInformation", EPanel::plum)
                         .Size(RELIC_INFORMATION_SIZE.x, RELIC_INFORMATION_SIZE.y);
  // The picture ends at 40 + 128 = 168, and the texts beside it start at 190. The name is 396 wide
  // and so ends at 586, which leaves the same 34 on the right of the 620 wide panel as the
  // explanation has. Change these numbers together.
  return panel.With<RelicInformationView>(RelicFace{
      .image = AddLitRelic(panel, 128).Left(40, 20),
      .nameText =
          AddLabel(panel, "Name", {}, Theme::Outlined(34)).Width(396).TopLeft(190, 30).AlignLeft().OneLine(),
      .levelText = AddLabel(panel, "Level").Width(128).Left(40, -72).Tint(Theme::GOLD).OneLine(),
      .explanationText =
          AddLabel(panel, "Explanation", {}, Theme::Outlined(26)).Stretch({190, 88, 34, 30}).AlignLeft(),
  });
}

RelicInformationView& AddRelicCardPanel(Node& parent, float width) {
  const auto card = AddPanel(parent, "RelicCard", EPanel::slate).Size(width, RELIC_CARD_PANEL_SIZE.y);
  // The well begins below the level text and leaves 420 - 228 - 18 = 174 units of height for the
  // explanation. Only the card's width varies with the caller.
  Node& well = AddPanel(card, "Well", EPanel::well).Stretch({12, 228, 12, 18});
  return card.With<RelicInformationView>(
      RelicFace{
          .image = AddLitRelic(card, 128).Top(24),
          .nameText = AddLabel(card, "Name").Top(152).Wide(16).OneLine(),
          .levelText = AddLabel(card, "Level", {}, Theme::Outlined(24)).Top(190).Wide(16).Tint(Theme::GOLD),
          .explanationText = AddLabel(well, "Explanation", {}, Theme::Outlined(23)).Stretch({8, 6}),
      },
      /*onOffer=*/true);
}

AppearingRelicViewManager& AddAppearingRelics(Node& parent, float width, float iconSize) {
  const auto grid =
      AddGrid(parent, "AppearingRelics", {.cell = Vec2(iconSize), .spacing = Vec2(6), .fit = true})
          .Width(width);
  return grid.With<AppearingRelicViewManager>(BuildRelicIcon, *grid);
}

void BuildRelicListInfoScene(Node& scene) {
  Node& layer = AddLayer(scene, RelicListInfoSceneManager::LAYER_NAME, EDrawOrder::picker + 10,
                         Tova::EMoveType::slideLeft);
  const ScreenFrame frame = AddScreenFrame(layer, "$$relic_list_title");
  const auto list =
      AddScrollGrid(frame.body, "List", {.cell = Vec2(112), .spacing = Vec2(20), .padding = 24});
  const Template panel = [](Node& icon) { icon.Add<RelicListInfoPanel>(AddRelicImage(icon)); };
  // One panel per relic definition is enough for a list that names each kind once. Enter skips a
  // relic for which the pool gives no panel.
  auto& pool = list->Content().Add<Tova::SceneObjectPool>(panel, std::ssize(RelicDatabase::Instance().relics),
                                                          "Relic");

  // The bubble takes no touches, so that panels underneath it can still be tapped.
  const auto bubble = AddPanel(layer, "Explanation", EPanel::plum).Size(440, 220).Touchable(false).Hidden();
  auto& explanation = *bubble.With<RelicExplanationView>(*AddLabel(bubble, "Text").Stretch(32));
  auto& manager = layer.Add<RelicListInfoSceneManager>(pool, explanation);
  // The frame's back button and the layer's own back signal share one handler, so both leave
  // through Exit and return the panels to the pool.
  frame.back.Clicked().Merge(layer.Require<Tova::Layer>().OnBackThrottled()).Subscribe(manager, [&manager] {
    manager.Exit();
  });
}

}  // namespace Chainkeep
