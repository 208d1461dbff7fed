/*
 * Builds the notice screen and the dialog for a single notice, and gives their managers references
 * to the parts they change. The screen gets a layer of its own, while the dialog's nodes go into
 * the shared dialog layer, which must therefore exist before BuildNoticeScene runs. AddNoticeBoard
 * draws the scenery for this screen and for the plainer one in the scene "News"; each caller puts
 * its own list on the board it returns.
 */
#include "data/backend/backend_images_manager.h"
#include "data/dialogs/common_dialog_layout.h"
#include "data/dialogs/dialog_frame.h"
#include "framework/layers/layer_manager.h"
#include "home/notices/information_scroll_dialog.h"
#include "home/notices/notice_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"
#include "theme/sky.h"

namespace Chainkeep {
namespace {

void BuildEntry(Node& entry) {
  Widget(entry).Height(128).With<ThemedButton>();
  Image& plate = AddPanel(entry, "Plate", EPanel::plate).Stretch();
  AddPicture(entry, "Icon", "icons/notice").Size(72).Left(20, 4);
  // The title leaves 120 free on the right, because the gift picture takes up 112 there: 92 for
  // itself and 20 to the edge. On the left, the icon ends at 92 and the title begins at 108.
  entry.Add<NewsSelectButton>(NewsSelectButton::Parts{
      .plate = plate,
      .text = AddLabel(entry, "Title", {}, Theme::INK_BODY).Stretch({108, 12, 120, 20}).AlignLeft().Literal(),
      .newMark = AddLabel(entry, "New", "$$notice_new", Theme::SMALL)
                     .Tint(Theme::GOLD)
                     .Width(80)
                     .TopLeft(-4, -4)
                     .Rotate(12),
      .giftMark = AddPicture(entry, "Gift", "boxes/gold_pack0").Size(92).Right(20, 6)});
}

void BuildList(Node& screen) {
  const ScreenFrame frame = AddScreenFrame(Stretch(screen), "$$notice_title", ESky::day);
  Node& board = AddNoticeBoard(frame.body);
  auto& notices = screen.Add<NoticeSceneManager>(
      NoticeSceneManager::Parts{.list = AddScrollList(board, "List").Stretch({28, 74, 28, 30}),
                                .entryTemplate = BuildEntry,
                                .statusText = AddLabel(board, "Status")});
  frame.back.SetSound("");
  frame.back.Clicked().Subscribe(notices, [&notices] { notices.Exit(); });
}

/// The dialog lies among the shared ones; its manager stays awake on `scene` while it is closed.
void BuildDialog(Node& scene) {
  // Found by name, so the shared layer has to be built first.
  Node& layer = Tova::LayerManager::Instance().Find(DialogLayer::LAYER_NAME).GetNode();
  DialogFrame& frame = AddDialogFrame(layer, "NoticeDialog");
  // The frame takes its times from the dialog's class, so a change to those constants is enough.
  frame.openSeconds = InformationScrollDialog::OPEN_SECONDS;
  frame.closeSeconds = InformationScrollDialog::CLOSE_SECONDS;
  Node& window = frame.Panel();
  AddRibbon(window, "Ribbon", "$$notice_title", ERibbon::blue).Width(420).Top(-36).Floating();
  const auto close = AddCloseButton(window).TopRight(-18, -22).Floating().Sound("");

  Label& title = AddLabel(window, "Title", {}, Theme::INK_HEADING).Height(84).Literal();
  // The page has a fixed height, so a long notice scrolls inside it while the title and the gift
  // keep their places. The picture is added before the body and so stands above the text.
  ScrollView& scroll = AddScrollList(AddNode(window, "Page").Height(540), "Scroll", Theme::GAP, 0);
  Image& picture = AddPicture(scroll.Content(), "Picture");
  Label& body = AddLabel(scroll.Content(), "Body", {}, Theme::INK_BODY).AlignLeft().AutoHeight().Literal();

  Node& gift = AddPanel(window, "Gift", EPanel::inset).Height(144);
  Node& amounts = AddColumn(gift, "Amounts", {.spacing = 12}).Size(200, 120).Left(36);
  // As wide as the Collect button and at the same distance from the right edge, because
  // ShowGiftWaiting shows one in place of the other. Change both together.
  const auto received = AddNode(gift, "Received").Size(264, 96).Right(20);
  AddPicture(received, "Icon", "icons/check").Size(60).Left();
  AddLabel(received, "Text", "$$notice_received", Theme::INK_BODY).Stretch({64, 0, 0, 0}).OneLine();

  // The two counters are made here, diamonds above gold. The dialog gets their labels and hides a
  // counter through its label's parent, so a label must stay a direct child of its counter.
  auto& dialog = scene.Add<InformationScrollDialog>(InformationScrollDialog::Parts{
      .frame = frame,
      .titleText = title,
      .scroll = scroll,
      .image = picture,
      .bodyText = body,
      .gift = gift,
      .diamondText = AddCounter(amounts, "Diamonds", "icons/diamond"),
      .goldText = AddCounter(amounts, "Gold", "icons/gold"),
      .button = AddButton(gift, "Collect", "$$notice_receive", EButton::gold).Width(264).Right(20).Sound(""),
      .receivedMark = received});
  close.OnClick(dialog, [&dialog] { dialog.OnClickClose(); });
}

}  // namespace

Node& AddNoticeBoard(Node& body) {
  // The height of the posts, and also the space left free below the board. The posts stand 20
  // above the ground and reach up to 300, so their tops are hidden behind the board, whose lower
  // edge is at 280. They are added first for that reason.
  constexpr float FOOT = 280;
  Node& stand = AddNode(body, "Stand").Stretch({0, 28, 0, 0});
  for (const float x : {-270.0f, 270.0f}) AddImage(stand, "Post", "notices/post").Height(FOOT).Bottom(20, x);
  Node& board = AddImage(stand, "Board", "notices/board").Stretch({8, 0, 8, FOOT});
  // Old papers at the foot of the felt, which the list of notices scrolls over.
  AddPicture(board, "Poster", "notices/poster").BottomLeft(56, 40).Rotate(-6);
  AddPicture(board, "Flyer", "notices/flyer").BottomRight(60, 48).Rotate(5);
  // The figure and its bubble stand side by side in front of the posts: the figure spans -336 to
  // -104 from the middle, the bubble -100 to 320. The bubble ends at 230, below the board, while
  // the figure's head reaches 18 over the board's edge.
  AddPicture(stand, "Instructor", "tutorial/instructor1").Size(232, 290).Bottom(8, -220);
  Node& bubble = AddPanel(stand, "Hint", EPanel::bubble).Size(420, 140).Bottom(90, 110);
  AddLabel(bubble, "Text", "$$notice_hint", Theme::INK_BODY).Stretch(20);
  return board;
}

void BuildNoticeScene(Node& scene) {
  // The dialog asks this manager for its pictures, so the scene has to bring one along.
  scene.Add<BackendImagesManager>();
  AddLayer(scene, NoticeSceneManager::LAYER_NAME, EDrawOrder::overModeBar).Instantiate("Screen", BuildList);
  BuildDialog(scene);
}

}  // namespace Chainkeep
