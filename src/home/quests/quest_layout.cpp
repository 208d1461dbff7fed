/*
 * Builds the quest window and the template of its rows. Two pages lie side by side on one strip,
 * achievements first and the daily set to its right, behind a clipped view that shows one page at
 * a time. The manager receives the strip, the tabs, the badges and the row template, then fills
 * the pages and slides the strip. The positions of pages and tabs are thus shared knowledge
 * between this layout and the manager.
 */
#include "collection/collection_home.h"
#include "home/quests/quest_scene_manager.h"
#include "home/quests/quest_view.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// Returns the label alone, as the icon stays fixed while the amount is filled in for each quest.
// The label takes the width of its text and the row fits around both.
Label& AddReward(Node& rewards, std::string name, std::string_view icon) {
  Node& mark = AddRow(rewards, std::move(name), {.fit = true}).Height(40);
  AddPicture(mark, "Icon", icon).Size(36);
  return AddLabel(mark, "Amount", {}, Theme::INK_SMALL).AutoWidth();
}

// The frame ends at 16 + 104 = 120, and the text and the bar start at 132. On the right, the
// rewards use the top 12 + 40 = 52 and the claim button the bottom 20 + 80 = 100, which leaves 4
// of the height of 156 between them. Changing one size means checking these sums again.
void BuildRow(Node& row) {
  Widget(row).Height(156);
  AddPanel(row, "Plate", EPanel::plate).Stretch();
  Node& frame = AddPanel(row, "Frame", EPanel::inset).Size(104).Left(16, 4);
  const auto progress = AddFillBar(row, "Progress").Size(280, 34).BottomLeft(132, 28);
  Node& rewards = AddRow(row, "Rewards", {.spacing = 4}).Size(176, 40).TopRight(12, 12);
  Node& claim = AddNode(row, "Claim").Size(168, 80).BottomRight(16, 20);

  row.Add<QuestView>(QuestView::Parts{
      .icon = AddPicture(frame, "Icon").Size(84),
      .descriptionText =
          AddLabel(row, "Description", {}, Theme::Inked(25)).Size(284, 76).TopLeft(132, 12).AlignLeft(),
      .progress = progress,
      .progressText = AddLabel(progress, "Count", {}, Theme::SMALL).Stretch().OneLine(),
      .rewardDiamondText = AddReward(rewards, "Diamonds", "icons/diamond"),
      .rewardGoldText = AddReward(rewards, "Gold", "icons/gold"),
      .getRewardButton = AddButton(claim, "Collect", "$$quest_receive", EButton::gold).Stretch(),
      .doneMark = AddPicture(rewards, "Done", "icons/check").Size(48)});
}

void BuildQuests(Node& screen) {
  // The window leaves the mode bar's counters in view, so that a reward is seen to arrive.
  AddBackdrop(Stretch(screen)).Stretch({0, MODE_BAR_TOP - 10, 0, 0});
  // A click area for the band that the backdrop leaves open; it overlaps the backdrop by 10, so
  // there is no gap between the two.
  AddNode(screen, "HeaderGuard").Height(MODE_BAR_TOP).Top().Wide().With<ClickArea>();
  Node& window = AddPanel(screen, "Window", EPanel::plum).Stretch({0, MODE_BAR_TOP + 48, 0, 28});
  // Replaces the sideways stretch by a fixed width, while the height goes on following the screen.
  window.SetAnchors(Anchor::BOTTOM, Anchor::TOP);
  SetLength(window, EDirection::horizontal, 688);

  // Clipping hides the page that lies beside the one in view. With 22 taken off each side, a page
  // is 688 - 44 = 644 wide.
  Node& view = AddNode(window, "View").Stretch({22, 76, 22, 128}).With<Clip>();
  Node& strip = AddNode(view, "Lists").Stretch();
  ScrollView& achievements = AddScrollList(strip, "Achievements", 10, 10);
  // Anchors from 1 to 2 place this page exactly one strip width to the right, at any window size.
  // ShowList counts on that when it moves the strip by its own width.
  Node& dailyPage = AddNode(strip, "Daily").Stretch().GetNode().SetAnchors({1, 0}, {2, 1});
  Node& daily =
      AddColumn(dailyPage, "Rows", {.spacing = 10, .padding = 10, .align = Anchor::TOP, .stretch = true})
          .Stretch();
  AddPicture(dailyPage, "Instructor", "tutorial/instructor1").Size(240, 300).BottomLeft(16, 16);
  Node& bubble = AddPanel(dailyPage, "Hint", EPanel::bubble).Size(356, 168).BottomRight(20, 104);
  AddLabel(bubble, "Text", "$$daily_quest_hint", Theme::Inked(25)).Stretch(20);

  // The order matters: the manager takes tab 1 for the daily page, and the badges below are
  // attached by the same indices.
  TabBar& tabs =
      AddTabs(window, "Tabs", {"$$achievement_quest_tab", "$$daily_quest_tab"}).Width(624).Bottom(34);
  // The title starts without text, because ShowList sets it to suit the page.
  auto& quests = screen.Add<QuestSceneManager>(
      QuestSceneManager::Parts{.achievements = {achievements.Content(), AddBadge(tabs.Tab(0).GetNode())},
                               .daily = {daily, AddBadge(tabs.Tab(1).GetNode())},
                               .rowTemplate = BuildRow,
                               .tabs = tabs,
                               .questsParent = strip,
                               .questKindName = AddRibbon(window, "Title", "").Top(-36)});
  AddCloseButton(window).TopRight(-8, -22).Sound("").OnClick(quests, [&quests] { quests.Exit(); });
}

}  // namespace

void BuildQuestScene(Node& scene) {
  AddLayer(scene, QuestSceneManager::LAYER_NAME, EDrawOrder::overModeBar).Instantiate("Screen", BuildQuests);
}

}  // namespace Chainkeep
