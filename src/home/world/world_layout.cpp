/*
 * Builds the node tree of the home page and wires its buttons. BuildWorldScene registers the
 * layer, whose content BuildHome fills from back to front: scenery, island with its shortcuts, go
 * button, and the two plates at the foot. At the end the pieces that change at run time are handed
 * to WorldSceneManager as its Parts, and from then on the manager fills them. Texts left empty
 * here wait for its first refresh.
 */
#include "collection/boxes/treasure_box_animation.h"
#include "data/parameters/constants.h"
#include "dungeon/milestones/dungeon_achievement_scene_manager.h"
#include "dungeon/select/dungeon_icon.h"
#include "dungeon/select/dungeon_select_scene_manager.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/quests/quest_scene_manager.h"
#include "home/world/home_scenery.h"
#include "home/world/world_scene_manager.h"
#include "services/economy/stamina_view.h"
#include "theme/double_tap.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// Looked up at the moment of a click, because the handlers are attached before BuildHome adds the
// manager to the screen.
WorldSceneManager& Home() { return WorldSceneManager::Instance(); }

// Shared by the island and the Dungeons shortcut, so both open the same selection.
void GoToDungeonSelect() { DungeonSelectSceneManager::Instance().Enter(); }
void GoToDungeonAchievement() { DungeonAchievementScene::DungeonAchievementSceneManager::Instance().Enter(); }
void GoToQuest() { QuestSceneManager::Instance().Enter(); }
void GoToNotice() { ModeSelectOverlaySceneManager::Instance().GoToNotice(); }

/// An icon button with a caption across its lower edge.
Widget<ThemedButton> AddShortcut(Node& parent, std::string name, std::string_view icon,
                                 std::string_view caption, EButton style = EButton::quiet) {
  // The caption is wider than the button, 116 against 100, and hangs 16 units below it, so
  // neighbors need some space around them.
  const auto button = AddIconButton(parent, std::move(name), icon, style).Size(100);
  AddLabel(button, "Caption", caption, Theme::SMALL).Width(116).Bottom(-16).OneLine();
  return button;
}

/// One of the two wide buttons at the foot of the page.
Widget<ThemedButton> AddRewardPlate(Node& page, std::string name, std::string_view title, float x) {
  // Here x is the distance from the middle of the page. At -176 and 176, plates 336 wide leave a
  // gap of 16 between them.
  const auto plate = AddPanel(page, std::move(name), EPanel::slate).Size(336, 116).Bottom(24, x);
  AddLabel(plate, "Title", title, Theme::SMALL).Tint(Theme::GOLD).Width(208).TopRight(14, 10).OneLine();
  // Makes the whole panel clickable; the caller adds the handler and the rest of the content.
  return plate.With<ThemedButton>();
}

Tova::SlideNumberEffectController& AddTicketCount(Node& bar) {
  AddPicture(bar, "Ticket", "icons/ticket").Size(54).Left(-22, 2);
  // A row with labels as wide as their text, so the price can move along when the count gains a
  // digit.
  Node& count = AddRow(bar, "Count", {}).At(12, 1);
  Label& tickets = AddLabel(count, "Tickets", "0", Theme::SMALL).AutoWidth();
  AddLabel(count, "Price", fmt::format("/{}", NUM_TICKETS_FOR_TREASURE), Theme::SMALL).AutoWidth();
  // Drives only the count; the price beside it is fixed when the page is built.
  auto& counter = tickets.GetNode().Add<Tova::SlideNumberEffectController>(tickets);
  counter.bounceScale = 1.5f;
  return counter;
}

Widget<ThemedButton> AddGoButton(Node& page) {
  const auto go = AddButton(page, "Go", "").Size(360, 136).Bottom(160).Sound("");
  // Shifted left of the middle to leave the right side to the stamina price.
  AddLabel(go, "Caption", "$$home_go", Theme::Outlined(56)).Size(200, 84).At(-44, 8).OneLine();
  Node& price = AddPanel(go, "Price", EPanel::well).Size(92, 56).Right(22, 7);
  AddPicture(price, "Icon", "icons/stamina").Size(48).Left(2);
  AddLabel(price, "Amount", std::to_string(DUNGEON_STAMINA_CONSUMPTION)).Width(36).Right(8, 1);
  return go;
}

void BuildHome(Node& screen) {
  HomeScenery& scenery = AddNode(screen, "Scenery").Stretch().With<HomeScenery>();
  // Inset by the mode bar, so positions in the page count from the bar's edge. WALL_HEIGHT counts
  // from the bottom of the screen, which is why MODE_BAR_BOTTOM is taken off it for the sky node
  // below.
  Node& page = AddNode(screen, "Page").Stretch({0, MODE_BAR_TOP, 0, MODE_BAR_BOTTOM});

  // The island floats in the middle of whatever sky the window leaves.
  Node& sky = AddNode(page, "Dungeon").Stretch({0, 0, 0, HomeScenery::WALL_HEIGHT - MODE_BAR_BOTTOM});
  // Added before the island, so that the rays lie behind it.
  AddRays(sky).Size(620).At(0, -50).Tint(Theme::CREAM).Alpha(0.45f);
  const auto island = AddDungeonIcon(sky, 440).At(0, -54);
  island.With<ThemedButton>().OnClick(screen, GoToDungeonSelect);
  const auto level = AddPanel(sky, "Level", EPanel::well).Size(300, 52).At(0, 180);
  const auto name = AddRibbon(sky, "Name", "", ERibbon::blue).Width(540).At(0, 238);
  // Hangs on the name ribbon and moves with it; the number of the dungeon is put inside it when
  // the Parts are made.
  const auto medal = AddPicture(name, "Medal", "home/medal").Left(-4, 6);

  // Kept in a variable, unlike the notices, because its badge is added at the very end.
  const auto quests = AddShortcut(sky, "Quests", "icons/quest", "$$quest_title").Left(20, 96);
  quests.OnClick(screen, GoToQuest);
  AddShortcut(sky, "Notices", "icons/notice", "$$notice_title")
      .Left(20, -36)
      .Sound("")
      .OnClick(screen, GoToNotice);
  AddShortcut(sky, "Dungeons", "icons/flag", "$$home_dungeons")
      .Right(20, 96)
      .OnClick(screen, GoToDungeonSelect);
  const auto information = AddShortcut(sky, "Information", "icons/info", "$$home_information").Right(20, -36);
  information.OnClick(screen, [] { Home().OnClickShowDungeonInformation(); });

  // Sits just above the go button, which reaches from 160 up to 296.
  Widget(AddStaminaView(page, {260, 44}).GetNode()).Bottom(306);
  const auto go = AddGoButton(page);
  // The one button here wired through SingleClicks instead of OnClick; its handler spends stamina
  // and starts a run.
  SingleClicks(*go).Subscribe(screen, [] { Home().OnClickGoButton(); });
  // Shares its place with the BonusEarned picture below. InvalidateGoButton shows the offer only
  // at a bonus of 0 and the picture only at 1, so the two never appear together.
  const auto video = AddShortcut(page, "Bonus", "icons/video", "$$home_relic_plus_one", EButton::gold);
  video.Bottom(168, 268).OnClick(screen, [] { Home().OnClickGoAdRewardButton(); });
  const auto bonus = AddPicture(page, "BonusEarned", "relics/comboAttackUpMinor").Bottom(170, 268);
  AddLabel(bonus, "Caption", "$$home_relic_plus_one", Theme::SMALL)
      .Tint(Theme::GOLD)
      .Width(124)
      .Bottom(-18)
      .OneLine();

  const auto cardBox = AddRewardPlate(page, "CardBox", "$$home_card_box", -176);
  cardBox.OnClick(screen, [] { Home().OnClickCardBoxButton(); });
  AddPicture(cardBox, "Box", "boxes/normal").Size(124).Left(-4, 18);
  // Lives inside the card box plate and is handed over twice: as the bar to fill, and as the
  // parent of the ticket count.
  const auto ticketBar = AddFillBar(cardBox, "TicketBar", Theme::MANA).Size(180, 38).BottomRight(16, 24);

  const auto milestones = AddRewardPlate(page, "Milestones", "$$achievement_title", 176);
  milestones.OnClick(screen, GoToDungeonAchievement);

  // Must come after everything it refers to. The entries in the braces are evaluated in order, so
  // the labels are created on the way and the badges are added to their plates last.
  screen.Add<WorldSceneManager>(WorldSceneManager::Parts{
      .scenery = scenery,
      .dungeonImage = island,
      .dungeonIndexText = AddLabel(medal, "Number", {}, Theme::HEADING).Stretch({8, 4, 8, 8}),
      .dungeonNameText = name,
      .recommendLevelText = AddLabel(level, "Text", {}, Theme::SMALL).Stretch({12, 8, 12, 2}).OneLine(),
      .dungeonInformationButton = information,
      .startButton = go,
      .goAdRewardObj = video,
      .relicPlusOneObj = bonus,
      .treasureBoxRect = cardBox,
      .treasureTicketBar = ticketBar,
      .treasureTicketBarValue = AddTicketCount(ticketBar),
      .achievementRect = milestones,
      .achievementText = AddLabel(milestones, "Next", {}, Theme::SMALL).Size(212, 56).BottomRight(12, 16),
      .treasureBoxAnimation =
          AddPicture(milestones, "Cup", "icons/milestone").Left(12, 6).With<TreasureBoxAnimation>(),
      .missionNotification = AddBadge(milestones),
      .gachaNotification = AddBadge(cardBox),
      .questNotification = AddBadge(quests)});
}

}  // namespace

void BuildWorldScene(Node& scene) {
  AddLayer(scene, WorldSceneManager::LAYER_NAME, EDrawOrder::tab).Instantiate("Home", [](Node& screen) {
    // The clip cuts off what reaches past the screen, such as the clouds that start and end beyond
    // its edges.
    BuildHome(Stretch(screen).Add<Clip>().GetNode());
  });
}

}  // namespace Chainkeep
