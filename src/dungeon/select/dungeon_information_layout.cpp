/*
 * Builds the pop-up that lists a dungeon's fighters and relics, and the tile for one fighter.
 * Create instantiates the node through BuildPopup, which adds the DungeonInformationPopup that
 * Create then fetches from that same node. The pop-up keeps references to the nodes built here and
 * fills them later, when it is set.
 */
#include "data/fighters/fighter_view_data.h"
#include "data/popups/pop_up_window.h"
#include "data/relic_views/relic_views_layout.h"
#include "data/save/save_data.h"
#include "dungeon/select/dungeon_information_popup.h"
#include "platform/storage/enum_name.h"
#include "services/pop_up_root.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

void BuildPopup(Node& node) {
  const PopupFrame frame = AddPopupFrame(Stretch(node), "$$dungeon_information", {672, 1080}, EPanel::plum);
  AddSectionTitle(frame.body, "FightersTitle", "$$dungeon_information_fighters").Top();
  Node& souls = AddPanel(frame.body, "Souls", EPanel::well).Height(540).Top(60).Wide();
  const auto units =
      AddScrollGrid(souls, "Fighters", {.cell = {136, 122}, .spacing = Vec2(6), .padding = 10}).Stretch(6);
  AddSectionTitle(frame.body, "RelicsTitle", "$$dungeon_information_relics").Top(612);
  Node& relics = AddPanel(frame.body, "Relics", EPanel::well).Height(296).Bottom().Wide();
  const auto relicList = AddScrollList(relics, "List", 0, 8).Stretch(6);

  auto& window = node.Add<PopUpWindow>(frame.window, frame.backdrop.GetNode().Require<Image>(), &frame.close);
  auto& popup = node.Add<DungeonInformationPopup>(DungeonInformationPopup::Parts{
      window, frame.title, units->Content(), souls, AddAppearingRelics(relicList->Content(), 572, 84)});
  // Closing goes through the pop-up and not straight to its window, because the pop-up's Hide is
  // what emits OnHide, on which the lesson waits.
  frame.close.Clicked().Subscribe(popup, [&popup] { popup.Hide(); });
}

}  // namespace

DungeonInformationPopup& DungeonInformationPopup::Create() {
  return PopUpRoot::Parent().Instantiate("DungeonInformation", BuildPopup).Require<DungeonInformationPopup>();
}

void AddAppearingUnitView(Node& parent, EFighterKind kind) {
  const FighterLevelData& record = SaveData::Data().FighterLevel(kind);
  Node& view = AddPanel(parent, EnumName(kind), EPanel::slate);
  const auto unit = AddPicture(view, "Unit", FighterViewData{kind}.Portrait()).Size(112).At(0, 6);
  // A portrait tinted black is the silhouette. Returning here leaves out the level and the NEW
  // mark.
  if (!record.IsAcquired()) return unit->SetTint(BLACK);
  // Levels are stored from 0, so a stored 0 reads "Lv.1".
  AddLabel(view, "Level", fmt::format("Lv.{}", record.level + 1), Theme::SMALL)
      .Width(100)
      .AlignRight()
      .BottomRight(10, 6);
  if (record.isNew) AddLabel(view, "New", "NEW", Theme::SMALL).Width(70).Tint(Theme::GOLD).TopLeft(-2, -6);
}

}  // namespace Chainkeep
