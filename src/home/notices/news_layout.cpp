#include <algorithm>
#include <cmath>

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

/// Lets the window grow past its usual height, as far as the notice needs and a tall screen has room,
/// so that a long notice scrolls only where the screen is full. Checked each frame: the picture comes late.
class RoomForNotice final : public Component {
 public:
  static constexpr float HEIGHT = 860, SCREEN_GAP = 150;

  RoomForNotice(Node& window, ScrollView& scroll) : window(window), scroll(scroll) {}

  void LateUpdate() override {
    const float frame = window.Size().y - scroll.GetNode().Size().y;
    // The panel's node reaches 60 beyond the screen.
    const float room = window.Parent()->Size().y - 2 * (60 + SCREEN_GAP);
    const float wanted = std::clamp(scroll.Content().Size().y + frame, HEIGHT, std::max(HEIGHT, room));
    if (std::abs(wanted - window.Size().y) > 0.5f) SetLength(window, EDirection::vertical, wanted);
  }

 private:
  Node& window;
  ScrollView& scroll;
};

NewsDetailPanel& AddDetailPanel(Node& screen) {
  Node& node =
      AddNode(screen, "Detail").Stretch(-60).Hidden();  // Its backdrop still covers all while it slides.
  const PopupFrame frame = AddPopupFrame(node, "$$notice_title", {640, RoomForNotice::HEIGHT});
  ScrollView& scroll =
      AddScrollList(AddNode(frame.body, "Page").Stretch({8, 132, 8, 8}), "Scroll", Theme::GAP, 0);
  node.Add<RoomForNotice>(frame.window, scroll);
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
