/*
 * Shows milestones as cards and their rewards as rows of items. A card keeps its widgets and
 * SetData replaces what they show, so it can be reused for another milestone. A row of rewards
 * varies in length, so its items are removed and made anew on each SetData.
 */
#include "dungeon/milestones/dungeon_achievement_views.h"

#include "data/fighters/fighter_view_data.h"
#include "data/parameters/parameters.h"
#include "data/runs/dungeon_info.h"
#include "data/text/tag_processor.h"
#include "theme/kit.h"

namespace Chainkeep::DungeonAchievementScene {

void DungeonAchievementInfo::SetData(const DungeonAchivement& achievement, bool isReceived) {
  const DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon.at(achievement.dungeon);
  parts.dungeonText.SetText(dungeon.Name());
  // The dungeon must have at least one icon; front() on an empty list is undefined.
  parts.dungeonImage.SetSprite(dungeon.iconSprites.front());
  parts.floorText.SetText(GetTextWith("achievement_floor", achievement.floor));
  parts.receivedMark.SetActive(isReceived);
}

void DungeonAchievementRewards::SetData(const DungeonAchivement& achievement) {
  // The exchange empties the list before the new items are added, so that the limit in AddItem
  // counts from zero again.
  for (const Handle<Node>& item : std::exchange(items, {})) {
    item->SetActive(false);
    item->Destroy();
  }
  const Parameters& parameters = Parameters::Instance();
  // The order of these calls is also the priority, since items past MAX_ITEMS are dropped. If all
  // four amounts are above zero, there is room for one card.
  AddItem(parameters.GetPropertyIcon(EUserProperty::gold), achievement.golds);
  AddItem(parameters.GetPropertyIcon(EUserProperty::diamond), achievement.gems);
  AddItem(parameters.GetPropertyIcon(EUserProperty::ticket), achievement.ticket);
  AddItem(parameters.GetPropertyIcon(EUserProperty::stamina), achievement.stamina);
  for (const EFighterKind kind : achievement.cards) AddItem(FighterViewData{kind}.Portrait(), 1);
}

void DungeonAchievementRewards::AddItem(std::string_view sprite, int quantity) {
  // An amount of zero makes no item and uses up no place in the row.
  if (quantity <= 0 || items.size() == MAX_ITEMS) return;
  Node& item = AddPanel(GetNode(), "Item", EPanel::slate).Size(108, 132);
  items.emplace_back(item);
  // A single piece gets no number, and its picture fills more of the panel, 108 instead of 80.
  // With a number the smaller picture sits higher, to leave the bottom to the label. Cards come
  // one at a time and so show no number.
  const bool isCounted = quantity > 1;
  AddPicture(item, "Icon", sprite).Size(isCounted ? 80 : 108).At(0, isCounted ? 16 : 4);
  if (isCounted) AddLabel(item, "Quantity", fmt::format("×{}", quantity)).Width(100).Bottom(8).OneLine();
}

// Name, floor and picture are blank and the check mark is visible until SetData is called.
Widget<DungeonAchievementInfo> AddAchievementInfo(Node& parent, std::string name) {
  const auto card = AddPanel(parent, std::move(name), EPanel::parchment).Size(320, 420);
  return card.With<DungeonAchievementInfo>(DungeonAchievementInfo::Parts{
      .dungeonImage = AddPicture(card, "Dungeon").Size(250).At(0, 60),
      .dungeonText = AddLabel(card, "Name", "", Theme::INK_BODY).Width(264).At(0, -88).OneLine(),
      .floorText =
          AddLabel(card, "Floor", "", Theme::TITLE).Width(264).At(0, -144).Tint(Theme::GOLD).OneLine(),
      .receivedMark = AddPicture(card, "Received", "icons/check").Size(120).TopRight(-14, -20)});
}

// The row starts empty, and SetData makes the items as children of its node.
Widget<DungeonAchievementRewards> AddAchievementRewards(Node& parent) {
  return AddRow(parent, "Rewards", {.spacing = 8}).With<DungeonAchievementRewards>();
}

}  // namespace Chainkeep::DungeonAchievementScene
