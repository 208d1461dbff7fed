#include "data/backend/backend_images_manager.h"
#include "home/notices/news_scene_manager.h"
#include "home/notices/notice_scene_manager.h"
#include "theme/kit.h"
#include "theme/sky.h"

namespace Chainkeep {
namespace {

void BuildEntry(Node& node) {
  AddPanel(Widget(node).Height(128), "Plate", EPanel::plate).Stretch();
  AddPicture(node, "Icon", "icons/notice").Size(72).Left(20, 4);
  auto& entry = node.Add<NewsButton>(
      *AddLabel(node, "Title", {}, Theme::INK_BODY).Stretch({108, 12, 180, 20}).AlignLeft().Literal(),
      *AddLabel(node, "Date", {}, Theme::INK_SMALL).Width(160).Right(20, 4));
  Widget(node).With<ThemedButton>().OnClick(entry, [&entry] { entry.ButtonPushed(); });
}

NewsDetailPanel& AddDetailPanel(Node& screen) {
  Node& node =
      AddNode(screen, "Detail").Stretch(-60).Hidden();  // Its backdrop still covers all while it slides.
  const PopupFrame frame = AddPopupFrame(node, "$$notice_title", {640, 860});
  ScrollView& scroll =
      AddScrollList(AddNode(frame.body, "Page").Stretch({8, 132, 8, 8}), "Scroll", Theme::GAP, 0);
  Image& picture = AddPicture(scroll.Content(), "Picture").Hidden();
  auto& panel = node.Add<NewsDetailPanel>(NewsDetailPanel::Parts{
      .titleText = AddLabel(frame.body, "Heading", {}, Theme::INK_HEADING).Height(84).Top().Wide().Literal(),
      .bodyText = AddLabel(scroll.Content(), "Text", {}, Theme::INK_BODY).AlignLeft().AutoHeight().Literal(),
      .timestampText =
          AddLabel(frame.body, "Date", {}, Theme::INK_SMALL).Tint(Theme::FAINT_INK).Top(84).Wide(),
      .picture = picture,
      .scroll = scroll,
      .canvasGroup = node.Add<CanvasGroup>()});
  frame.close.Clicked().Subscribe(panel, [&panel] { panel.OnCloseButtonPushed(); });
  return panel;
}

}  // namespace

void BuildNewsScene(Node& scene) {
  scene.Add<Canvas>();
  scene.Add<BackendImagesManager>();
  const ScreenFrame frame = AddScreenFrame(scene, "$$notice_title", ESky::day);
  frame.back.GetNode().SetActive(false);
  Node& board = AddNoticeBoard(frame.body);
  Node& list = AddScrollList(board, "List").Stretch({28, 74, 28, 30})->Content();
  scene.Add<NewsSceneManager>(list, BuildEntry, AddDetailPanel(scene));
}

}  // namespace Chainkeep
