/*
 * Lays out the offerings' page, its rows and the pop-up that confirms a purchase.
 * BuildOfferingScene makes the page with a shrine at the head of a column and hands that column
 * and BuildRow to the scene manager, which adds the rows later. Each row in turn carries
 * BuildConfirmPopUp as the template for its pop-up. Once rows join the column, ShrineFit
 * recomputes the shrine's height from the space they leave.
 */
#include "collection/collection_home.h"
#include "collection/offering/offering_scene_manager.h"
#include "collection/offering/offering_views.h"
#include "data/popups/pop_up_window.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr Vec2 ROW_SIZE{680, 196};
constexpr float ROWS_SPACING = 12;
constexpr Color GAIN_INK = Color::Hex(0x1f7a3a);

/// Grows the shrine above the offerings into the room that a tall window leaves, as far as its lanterns
/// still fit across the screen.
class ShrineFit final : public Component {
 public:
  // HEIGHT is the least the shrine gets, even in a column too short for it. The hint's strip keeps
  // its height while the art above it grows.
  static constexpr float HEIGHT = 350, MOST_HEIGHT = 420, HINT_HEIGHT = 52;

  ShrineFit(Node& art, float spacing) : art(art), spacing(spacing) {}

  // Checked every frame, since rows are added and the window can change after the shrine is built.
  // With three rows of 196 and a spacing of 12, others is 588 and gaps is 12 + 4 × 12 = 60, so a
  // column of 1050 gives a height of 402.
  void LateUpdate() override {
    Node& shrine = GetNode();
    const Node& column = *shrine.Parent();
    // A gap above and below the whole column too.
    float others = 0, gaps = spacing;
    for (const Node& row : column.Children()) {
      if (!row.IsActive()) continue;
      gaps += spacing;
      if (&row != &shrine) others += row.Size().y;
    }
    const float height = std::clamp(column.Size().y - others - gaps, HEIGHT, MOST_HEIGHT);
    // Differences under half a unit are ignored, so a settled layout isn't resized again each
    // frame.
    if (std::abs(height - shrine.Size().y) < 0.5f) return;
    shrine.SetSize({shrine.Size().x, height});
    // The hint's strip is left out of the ratio: at a height of 402 the art is scaled by 350 /
    // 298, about 1.17.
    art.SetLocalScale((height - HINT_HEIGHT) / (HEIGHT - HINT_HEIGHT));
  }

 private:
  Node& art;
  float spacing;
};

void BuildConfirmPopUp(Node& root) {
  const PopupFrame frame = AddPopupFrame(Stretch(root), "$$offering_title", {620, 800});
  const auto gain = AddPanel(frame.body, "Gain", EPanel::slate).Wide(8).Height(176).Top(356);
  // Made before the face, whose priceText is this button's own label.
  const auto confirm = AddPriceButton(frame.body, "Confirm", "icons/gold", {}, "$$offering_confirm");
  const OfferingFace face{
      .image = AddPicture(frame.body, "Picture").Size(220).Top(4),
      .nameText = frame.title,
      .explanationText = AddLabel(frame.body, "Explanation", {}, Theme::INK_BODY).Wide().Top(298),
      .increaseText = AddLabel(gain, "Increase", {}, Theme::Outlined(34)).Stretch({16, 10, 16, 18}),
      .levelText = AddLabel(frame.body, "Level", {}, Theme::TITLE).Wide().Top(222).Tint(Theme::GOLD),
      .priceText = confirm->GetLabel()};

  auto& popUp = root.Add<OfferingConfirmPopUp>(OfferingConfirmPopUp::Parts{
      .face = face,
      .window = root.Add<PopUpWindow>(frame.window, frame.backdrop.GetNode().Require<Image>()),
      .canvasGroup = root.Add<CanvasGroup>(),
      .confirmButton = confirm});
  // Purchase and Hide play their own sounds.
  confirm.Width(340).Bottom(8).Sound("").OnClick(popUp, [&popUp] { popUp.Purchase(); });
  Widget(frame.close.GetNode(), frame.close).Sound("").OnClick(popUp, [&popUp] { popUp.Hide(); });
}

void BuildRow(Node& root) {
  const auto row = Widget(root).Size(ROW_SIZE.x, ROW_SIZE.y);
  AddPanel(row, "Plate", EPanel::plate).Stretch();
  const auto niche = AddPanel(row, "Niche", EPanel::slate).Size(164).Left(16, 4);
  const auto price = AddCounter(row, "Price", "icons/gold").Width(164).BottomRight(20, 30);
  // The text lines start at 196, just right of the niche, which ends at 16 + 164 = 180. The
  // increase is narrower than the others because it shares its height with the price: it ends at
  // 196 + 286 = 482, and the counter begins at 680 - 20 - 164 = 496.
  const auto line = [&row](std::string name, const TextStyle& style, float width) {
    return AddLabel(row, std::move(name), {}, style).Width(width).AlignLeft().OneLine();
  };
  const OfferingFace face{
      .image = AddPicture(niche, "Picture").Size(150).At(0, 6),
      .nameText = line("Name", Theme::INK_HEADING, 460).TopLeft(196, 16),
      .explanationText = line("Explanation", Theme::INK_SMALL, 460).TopLeft(196, 70),
      .increaseText = line("Increase", Theme::INK_BODY, 286).BottomLeft(196, 36).Tint(GAIN_INK),
      .levelText = AddLabel(niche, "Level", {}, Theme::HEADING)
                       .Width(140)
                       .BottomRight(8, 2)
                       .AlignRight()
                       .Tint(Theme::GOLD),
      .priceText = price};
  // The builder is passed on rather than run, so a pop-up is built when the row is tapped.
  auto& content = root.Add<OfferingContent>(face, BuildConfirmPopUp);
  row.With<ThemedButton>().OnClick(content, [&content] { content.OnClick(); });
}

}  // namespace

void BuildOfferingScene(Node& scene) {
  Node& screen = AddLayer(scene, OfferingSceneManager::LAYER_NAME, EDrawOrder::tab);
  AddBackground(screen, EBackground::green);
  Node& page = AddNode(screen, "Page").Stretch({0, MODE_BAR_TOP, 0, MODE_BAR_BOTTOM});
  const auto column = AddColumn(page, "Rows", {.spacing = ROWS_SPACING}).Stretch();

  const auto shrine = AddNode(column, "Shrine").Size(ROW_SIZE.x, ShrineFit::HEIGHT);
  const auto art = AddNode(shrine, "Art").Size(ROW_SIZE.x, ShrineFit::HEIGHT - ShrineFit::HINT_HEIGHT);
  // Raised by half the hint's height, the art fills the shrine from its top edge down to the hint.
  // That holds at other heights too, because ShrineFit scales the art to the shrine's height less
  // the hint.
  art.At(0, ShrineFit::HINT_HEIGHT / 2);
  AddRays(art).Size(440).At(0, -6).Alpha(0.5f);
  AddPicture(art, "Picture", "offering/shrine").Top();
  // Takes the same spacing as the column, or its sum of the gaps would be wrong.
  shrine.With<ShrineFit>(*art, ROWS_SPACING);
  const auto hint = AddPanel(shrine, "Hint", EPanel::well).Wide().Height(ShrineFit::HINT_HEIGHT).Bottom();
  AddLabel(hint, "Text", "$$offering_hint", Theme::Outlined(24)).Stretch({16, 2}).OneLine();
  // The rows become siblings of the shrine, which is where ShrineFit looks for them.
  screen.Add<OfferingSceneManager>(*column, BuildRow);
}

}  // namespace Chainkeep
