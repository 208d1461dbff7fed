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
/// A figure row is a little scene: sky, with a meadow along its foot where the fighters stand.
constexpr Color SKY = Color::Hex(0xd4f0fb), MEADOW = Color::Hex(0xa9d98a);
constexpr float MEADOW_HEIGHT = 62;

/// Stands the instructor below the sections wherever the page has room for him, as a short page has, or
/// any page in a tall window. He grows into the room, up to a third beyond his drawn size (still sharp while
/// a unit is under a pixel), and stands in its middle, so that a tall window shows no bare band below him.
/// Measured once the texts are in.
class RoomForInstructor final : public Component {
 public:
  static constexpr float HEIGHT = 310, MOST_HEIGHT = 540;

  RoomForInstructor(ScrollView& list, Node& stand, Node& instructor, Node& glow)
      : list(list), stand(stand), instructor(instructor), glow(glow) {}

  void Start() override {
    Node& content = list.Content();
    RebuildLayout(content);
    const float room = list.GetNode().Size().y - content.Size().y - SECTION_SPACING;
    stand.SetActive(room >= HEIGHT);
    stand.SetSize({stand.Size().x, room});
    const float height = std::min(room, MOST_HEIGHT);
    instructor.SetSize(instructor.Size() * (height / instructor.Size().y));
    glow.SetSize(Vec2(instructor.Size().y * 1.2f));
    RebuildLayout(content);
  }

 private:
  ScrollView& list;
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
/// plate's corner.
Label& AddSection(Node& list, const std::vector<HelpFigure>& figures, int step) {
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
  const auto ground = AddPanel(plate, "Illustration", EPanel::flat).Height(FIGURE_HEIGHT + 18).Tint(SKY);
  ground.With<LinearLayout>(EDirection::horizontal, LinearOptions{.spacing = 14});
  AddPanel(ground, "Meadow", EPanel::flat).Tint(MEADOW).Floating().Height(MEADOW_HEIGHT).Wide().Bottom();
  for (const HelpFigure& figure : figures) AddFigure(ground, figure);
  return AddLabel(plate, "Text", {}, Theme::Inked(26)).AlignLeft().AutoHeight();
}

void BuildPage(Node& page, EHelpKind kind) {
  constexpr float FOOTER_HEIGHT = 124;
  const ScreenFrame frame = AddScreenFrame(Stretch(page), {}, EBackground::blue);
  const auto list = AddScrollList(frame.body, "Sections", SECTION_SPACING, {Theme::MARGIN, 20})
                        .Stretch({0, 0, 0, FOOTER_HEIGHT});
  std::vector<Label*> paragraphs;
  const auto& illustrations = DescribeHelpPage(kind).illustrations;
  // The scenes of a page are steps to read in turn; a page of single figures is a list of kinds.
  const bool numbered =
      illustrations.size() > 1 &&
      std::ranges::all_of(illustrations, [](const auto& figures) { return figures.size() > 1; });
  for (const auto& figures : illustrations) {
    const int step = numbered ? static_cast<int>(paragraphs.size()) + 1 : 0;
    paragraphs.push_back(&AddSection(list->Content(), figures, step));
  }
  Node& stand = AddNode(list->Content(), "Stand").Hidden();
  Node& glow = AddImage(stand, "Glow", "ui/glow").Tint(Theme::LILAC.WithAlpha(0.45f));
  Node& instructor = AddPicture(stand, "Instructor", "tutorial/instructor2");
  page.Add<RoomForInstructor>(*list, stand, instructor, glow);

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
