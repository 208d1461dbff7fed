/*
 * Builds the screen on which a run's first relic is chosen: the character with its health bars,
 * three relic panels, the description with its hint, the confirm button and the deck animation.
 * The pieces are made first and then handed to the manager as references, and the clicks are wired
 * last because they need the manager. The deck animation comes with its own skip button, which is
 * wired where it is built.
 */
#include "data/fighters/fighter_view_data.h"
#include "data/parameters/constants.h"
#include "data/relic_views/relic_information_view.h"
#include "data/relic_views/relic_views_layout.h"
#include "dungeon/map/status_hp_bar.h"
#include "dungeon/start/carry_on_card_integrating_animation.h"
#include "dungeon/start/select_first_reward_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr int NUM_SETS = 3;
// A pitch of 232 leaves 10 between panels 222 wide.
constexpr float PANEL_WIDTH = 222, PANEL_PITCH = 232, PANELS_Y = 62;
constexpr float DESCRIPTION_Y = -312;
/// The shares of the height that a tall window adds by which each row moves up, so that the rows spread
/// evenly over it instead of leaving bare bands at its ends.
constexpr float CHARACTER_SHARE = 0.45f, PANELS_SHARE = 0.15f, DESCRIPTION_SHARE = -0.15f,
                CONFIRM_SHARE = -0.45f;

/// A titled tray for that many cards.
Node& AddCardRow(Node& parent, std::string name, std::string_view title, float height, float y) {
  // The row is scaled as a whole, cards included, so sizes inside it are before scaling: the
  // tray's 900 shows as 684.
  Node& row = AddNode(parent, std::move(name)).Scale(0.76f).At(0, y);
  Node& tray = AddPanel(row, "Tray", EPanel::well).Size(900, height);
  AddRibbon(tray, "Title", title, ERibbon::blue).Scale(1.15f).Width(580).Top(-96);
  return row;
}

CarryOnCardIntegratingAnimation& AddDeckAnimation(Node& screen) {
  using Animation = CarryOnCardIntegratingAnimation;
  Node& root = AddNode(screen, "CarryOnAnimation").Stretch();
  Node& carryOn = AddCardRow(root, "CarryOnCards", "$$first_reward_carry_on", 280, 320);
  // This tray is taller than the other because the whole deck gathers in it, in rows 228 apart.
  Node& first = AddCardRow(root, "FirstCards", "$$first_reward_deck", 510, -120);
  const auto skip = AddButton(root, "Skip", "icons/fast", "$$first_reward_skip", EButton::quiet).At(0, -500);
  // The deck node draws nothing; its position alone is used, as the point into which the cards
  // vanish.
  auto& animation =
      root.Add<Animation>(Animation::Parts{carryOn, first, AddNode(root, "Deck").At(0, -640), skip});
  skip.OnClick(animation, [&animation] { animation.Skip(); });
  return animation;
}

}  // namespace

void BuildSelectFirstRewardScene(Node& scene) {
  Node& screen = AddLayer(scene, SelectFirstRewardSceneManager::LAYER_NAME, EDrawOrder::overModeBar);
  AddBackground(screen, EBackground::green);

  // In a window 200 taller, a share of 0.45 lifts this row by 90 and the panels' 0.15 lifts them
  // by 30, while the description and the confirm button go down by 30 and 90.
  Node& character = AddPanel(screen, "Character", EPanel::plum).Size(664, 200).At(0, 510, CHARACTER_SHARE);
  AddPicture(character, "Figure", FighterViewData{EFighterKind::primeCat}.Portrait()).Size(170).Left(16, 6);

  Node& panelsRoot = AddNode(screen, "Panels").Stretch();
  AddRibbon(panelsRoot, "Title", "$$first_reward_title", ERibbon::gold).Width(640).At(0, 342, PANELS_SHARE);
  const Vec2 setSize(PANEL_WIDTH, RELIC_CARD_PANEL_SIZE.y);
  std::vector<Widget<ThemedButton>> sets;
  std::vector<RelicInformationView*> panels;
  for (int i = 0; i < NUM_SETS; ++i) {
    constexpr int MIDDLE = NUM_SETS / 2;
    // Counted from the middle panel, the three stand at -232, 0 and 232. An even NUM_SETS would
    // put the group off centre.
    const float x = static_cast<float>(i - MIDDLE) * PANEL_PITCH;
    sets.push_back(AddPressable(panelsRoot, fmt::format("Set{}", i))
                       .Size(setSize.x, setSize.y)
                       .At(x, PANELS_Y, PANELS_SHARE));
    // The relic card sits inside its pressable, so a tap anywhere on the panel selects it. Panels
    // and pressables are filled in step, and an index means the same choice in both.
    panels.push_back(&AddRelicCardPanel(sets.back(), PANEL_WIDTH));
  }
  // Hint and relic information have the same place and share, so one can stand in for the other.
  // The hint belongs to the panels' root, the information to the screen itself.
  Node& hint = AddPanel(panelsRoot, "Hint", EPanel::well)
                   .Size(RELIC_INFORMATION_SIZE.x, RELIC_INFORMATION_SIZE.y)
                   .At(0, DESCRIPTION_Y, DESCRIPTION_SHARE);
  AddLabel(hint, "Text", "$$first_reward_hint").Stretch(Theme::MARGIN);
  RelicInformationView& information = AddRelicInformation(screen);
  SpreadNode(information.GetNode(), {0, DESCRIPTION_Y}, DESCRIPTION_SHARE);
  const auto confirm =
      AddButton(screen, "Confirm", "$$first_reward_confirm").Size(360, 112).At(0, -540, CONFIRM_SHARE);

  // Braced initialisers run in order, so the deck animation is built last and becomes the screen's
  // last child, after the panels and the confirm button.
  auto& manager = screen.Add<SelectFirstRewardSceneManager>(SelectFirstRewardSceneManager::Parts{
      .charactorRoot = character,
      .hpBars = AddHpBars(character).Right(36),
      .panelsRoot = panelsRoot,
      .panels = panels,
      .selectFrameObj =
          AddPanel(panelsRoot, "SelectFrame", EPanel::highlight).Size(setSize.x + 24, setSize.y + 24),
      .hint = hint,
      .relicInformationView = information,
      .confirmButton = confirm,
      .carryOnCardIntegratingAnimation = AddDeckAnimation(screen)});
  // The index is captured by value, since the loop's variable is gone by the time of a click.
  for (size_t i = 0; i < sets.size(); ++i) sets[i].OnClick(manager, [&manager, i] { manager.Select(i); });
  confirm.OnClick(manager, [&manager] { manager.OnClickConfirm(); });
}

}  // namespace Chainkeep
