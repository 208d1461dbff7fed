#include <algorithm>

#include "data/cards/card_face.h"
#include "platform/storage/enum_name.h"
#include "services/help/help_content_button.h"
#include "services/help/help_pages.h"
#include "services/help/help_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr float FIGURE_HEIGHT = 150, CARD_SCALE = 0.6f;
constexpr float SECTION_SPACING = 12;
/// The ground of a figure row as drawn, and the room between its figures.
constexpr float SCENE_HEIGHT = FIGURE_HEIGHT + 18, SCENE_SPACING = 14;
/// A figure row is a little scene: sky, with a meadow along its foot where the fighters stand.
constexpr Color SKY = Color::Hex(0xd4f0fb), MEADOW = Color::Hex(0xa9d98a);
constexpr float MEADOW_HEIGHT = 62;

/// Fills the room that a page leaves below its sections, as a short page has, or any page in a tall window.
/// The figure rows grow first, up to a third beyond their drawn size (still sharp while a unit is under a
/// pixel) and as far as the plate's width allows. The instructor then stands below the sections if he fits,
/// grows into the room by the same third, and stands in its middle, so that a tall window shows no bare band
/// below him. Measured once the texts are in.
class RoomForInstructor final : public Component {
 public:
  static constexpr float HEIGHT = 310, MOST_HEIGHT = 540, MOST_GROWTH = 4.0f / 3;

  RoomForInstructor(ScrollView& list, std::vector<Handle<Node>> scenes, Node& stand, Node& instructor,
                    Node& glow)
      : list(list), scenes(std::move(scenes)), stand(stand), instructor(instructor), glow(glow) {}

  void Start() override {
    RebuildLayout(list.Content());
    const float spare = Room() - MOST_HEIGHT;
    if (spare > 0 && !scenes.empty()) {
      const float wanted = 1 + spare / (static_cast<float>(scenes.size()) * SCENE_HEIGHT);
      for (const Handle<Node>& scene : scenes) Grow(*scene, std::min({wanted, MOST_GROWTH, Widest(*scene)}));
      RebuildLayout(list.Content());
    }
    const float room = Room();
    stand.SetActive(room >= HEIGHT);
    stand.SetSize({stand.Size().x, room});
    const float height = std::min(room, MOST_HEIGHT);
    instructor.SetSize(instructor.Size() * (height / instructor.Size().y));
    glow.SetSize(Vec2(instructor.Size().y * 1.2f));
    RebuildLayout(list.Content());
  }

 private:
  /// Below the sections, without the stand, which is still hidden while it is measured.
  float Room() const { return list.GetNode().Size().y - list.Content().Size().y - SECTION_SPACING; }

  /// How far the scene's figures can grow across before they meet the sides of its ground.
  static float Widest(const Node& scene) {
    float length = -SCENE_SPACING;
    for (const Node& figure : scene.Children()) {
      if (figure.IsActive() && !figure.Get<IgnoreLayout>()) length += figure.Size().x + SCENE_SPACING;
    }
    return length > 0 ? (scene.Parent()->Size().x - 2 * SCENE_SPACING) / length : 1;
  }

  /// Raises the ground and draws its figures larger by the factor, around the ground's middle.
  static void Grow(Node& scene, float factor) {
    if (factor <= 1) return;
    Node& ground = *scene.Parent();
    SetLength(ground, EDirection::vertical, SCENE_HEIGHT * factor);
    scene.SetAnchor(Anchor::CENTER).SetSize(ground.Size() / factor).SetLocalScale(Vec3(factor, factor, 1));
  }

  ScrollView& list;
  std::vector<Handle<Node>> scenes;
  Node &stand, &instructor, &glow;
};

void AddFighter(Node& cell, EFighterKind kind, std::string_view side) {
  constexpr float GROUND = -60;
  AddPicture(cell, "Shadow", "battle/shadow").At(0, GROUND);
  const auto body = AddPicture(cell, "Body", fmt::format("fighters/{}/{}/still", EnumName(kind), side));
  body.Scale(0.95f).GetNode().SetPivot(body->GetSprite().Pivot()).SetAnchoredPosition({0, GROUND});
}

void AddFigure(Node& row, const HelpFigure& figure) {
  using enum HelpFigure::EForm;
  const auto addCell = [&](float width) -> Node& {
    return AddNode(row, "Figure").Size(width, FIGURE_HEIGHT);
  };
  switch (figure.form) {
    case picture:
      AddPicture(row, "Figure", figure.text).Size(figure.size, FIGURE_HEIGHT);
      break;
    case card:
      CardFace::Create(addCell(116).SetLocalScale(CARD_SCALE)).SetIllustration(figure.fighter, figure.text);
      break;
    case ally:
      AddFighter(addCell(120), figure.fighter, "light");
      break;
    case enemy:
      AddFighter(addCell(120), figure.fighter, "dark");
      break;
    case sign:
      AddLabel(row, "Figure", figure.text, Theme::TITLE).AutoWidth();
      break;
  }
}

/// A plate with a paragraph: below a row of figures, or beside a single one. A step above 0 is shown on the
/// plate's corner. A row of figures is kept in scenes, which may grow into a page's room.
Label& AddSection(Node& list, const std::vector<HelpFigure>& figures, int step,
                  std::vector<Handle<Node>>& scenes) {
  const auto plate = AddPanel(list, "Section", EPanel::plate);
  if (step > 0)
    AddBadge(plate, "Step", std::to_string(step)).Size(58).TopLeft(-14, -14)->SetStyle(Theme::Outlined(30));
  if (figures.size() == 1) {
    AddFigure(AddNode(plate.Height(184), "Illustration").Left(84, 3), figures[0]);
    return AddLabel(plate, "Text", {}, Theme::Inked(27)).Stretch({160, 16, 24, 20}).AlignLeft();
  }
  plate.With<LinearLayout>(
      EDirection::vertical,
      LinearOptions{.spacing = 10, .padding = {20, 18, 20, 24}, .stretch = true, .fit = true});
  const auto ground = AddPanel(plate, "Illustration", EPanel::flat).Height(SCENE_HEIGHT).Tint(SKY);
  Node& scene = AddNode(ground, "Scene").Stretch();
  scene.Add<LinearLayout>(EDirection::horizontal, LinearOptions{.spacing = SCENE_SPACING});
  AddPanel(scene, "Meadow", EPanel::flat).Tint(MEADOW).Floating().Height(MEADOW_HEIGHT).Wide().Bottom();
  for (const HelpFigure& figure : figures) AddFigure(scene, figure);
  scenes.emplace_back(scene);
  return AddLabel(plate, "Text", {}, Theme::Inked(26)).AlignLeft().AutoHeight();
}

void BuildPage(Node& page, EHelpKind kind) {
  constexpr float FOOTER_HEIGHT = 124;
  const ScreenFrame frame = AddScreenFrame(Stretch(page), {}, EBackground::blue);
  const auto list = AddScrollList(frame.body, "Sections", SECTION_SPACING, {Theme::MARGIN, 20})
                        .Stretch({0, 0, 0, FOOTER_HEIGHT});
  std::vector<Label*> paragraphs;
  std::vector<Handle<Node>> scenes;
  const auto& illustrations = DescribeHelpPage(kind).illustrations;
  // The scenes of a page are steps to read in turn; a page of single figures is a list of kinds.
  const bool numbered =
      illustrations.size() > 1 &&
      std::ranges::all_of(illustrations, [](const auto& figures) { return figures.size() > 1; });
  for (const auto& figures : illustrations) {
    const int step = numbered ? static_cast<int>(paragraphs.size()) + 1 : 0;
    paragraphs.push_back(&AddSection(list->Content(), figures, step, scenes));
  }
  Node& stand = AddNode(list->Content(), "Stand").Hidden();
  Node& glow = AddImage(stand, "Glow", "ui/glow").Tint(Theme::LILAC.WithAlpha(0.45f));
  Node& instructor = AddPicture(stand, "Instructor", "tutorial/instructor2");
  page.Add<RoomForInstructor>(*list, std::move(scenes), stand, instructor, glow);

  auto& content = page.Add<HelpContent>(kind, frame.title, std::move(paragraphs));
  const auto close = [&content] { content.Exit(); };
  frame.back.SetSound({});
  frame.back.Clicked().Subscribe(content, close);
  AddButton(frame.body, "Close", "$$help_close").Bottom(18).Sound("").OnClick(content, close);
}

void BuildEntry(Node& entry) {
  const auto row = Widget(entry).Height(104).With<Image>(Sprite::Find("ui/panel_plate")).With<ThemedButton>();
  AddPicture(row, "Next", "icons/next").Size(48).Right(24, 3);
  auto& button = entry.Add<HelpContentButton>(
      *AddLabel(row, "Title", {}, Theme::Inked(32)).Stretch({120, 8, 84, 14}).AlignLeft().OneLine(),
      *AddPicture(row, "Icon").Size(76).Left(24, 3));
  row.OnClick(button, [&button] { button.OnClick(); });
}

}  // namespace

HelpContent& HelpContent::Create(EHelpKind kind, Node& parent) {
  return parent.Instantiate("HelpPage", [kind](Node& page) { BuildPage(page, kind); }).Require<HelpContent>();
}

void HelpContentButton::Set(EHelpKind topic, Node& parent) {
  kind = topic;
  contentRoot = parent;
  text.SetText(HelpTitle(kind));
  icon.SetSprite(DescribeHelpPage(kind).icon);
}

void BuildHelpScene(Node& scene) {
  // Just above the settings, from which it opens.
  Node& layer = AddLayer(scene, HelpSceneManager::LAYER_NAME, EDrawOrder::overModeBar + 50);
  const ScreenFrame frame = AddScreenFrame(AddNode(layer, "Topics").Stretch(), "$$help_screen_title");
  auto& help = layer.Add<HelpSceneManager>(BuildEntry, *AddScrollList(frame.body, "List", 10, Theme::MARGIN));
  frame.back.SetSound({});
  frame.back.Clicked().Subscribe(help, [&help] { help.Exit(); });
}

}  // namespace Chainkeep
