#include "home/notices/news_scene_manager.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

void BuildEntry(Node& node) {
  AddPanel(Widget(node).Height(112), "Plate", EPanel::plate).Stretch();
  auto& entry = node.Add<NewsButton>(
      *AddLabel(node, "Title", {}, Theme::INK_BODY).Stretch({28, 12, 190, 20}).AlignLeft().Literal(),
      *AddLabel(node, "Date", {}, Theme::INK_SMALL).Width(160).Right(24, 4));
  Widget(node).With<ThemedButton>().OnClick(entry, [&entry] { entry.ButtonPushed(); });
}

NewsDetailPanel& AddDetailPanel(Node& screen) {
  Node& node =
      AddNode(screen, "Detail").Stretch(-60).Hidden();  // Its backdrop still covers all while it slides.
  const PopupFrame frame = AddPopupFrame(node, {}, {640, 860});
  auto& panel = node.Add<NewsDetailPanel>(NewsDetailPanel::Parts{
      .titleText = AddLabel(frame.body, "Heading", {}, Theme::INK_HEADING).Height(84).Top().Wide().Literal(),
      .bodyText = AddLabel(frame.body, "Text", {}, Theme::INK_BODY)
                      .Stretch({8, 140, 8, 8})
                      .AlignLeft()
                      .AlignTop()
                      .Literal(),
      .timestampText =
          AddLabel(frame.body, "Date", {}, Theme::INK_SMALL).Tint(Theme::FAINT_INK).Top(84).Wide(),
      .canvasGroup = node.Add<CanvasGroup>()});
  frame.close.Clicked().Subscribe(panel, [&panel] { panel.OnCloseButtonPushed(); });
  return panel;
}

}  // namespace

void BuildNewsScene(Node& scene) {
  scene.Add<Canvas>();
  const ScreenFrame frame = AddScreenFrame(scene, "$$notice_title", EBackground::blue);
  frame.back.GetNode().SetActive(false);
  Node& list = AddScrollList(frame.body, "List", Theme::GAP, Theme::MARGIN)->Content();
  scene.Add<NewsSceneManager>(list, BuildEntry, AddDetailPanel(scene));
}

}  // namespace Chainkeep
