/*
 * Fills the dungeon cells from the save, follows the list as it scrolls, and stores the dungeon
 * that the player confirms. Scrolling feeds cell positions and selection changes feed the buttons,
 * so the state of the screen follows from the list's position and selection. The index MAX_DUNGEON
 * stands for the "coming soon" card throughout, and must not be looked up in the database.
 */
#include "dungeon/select/dungeon_select_scene_manager.h"

#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "dungeon/run/run_home.h"
#include "dungeon/select/dungeon_icon.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

constexpr Color LOCKED_TINT = Color::Hex(0x6b6288);
constexpr float SIDE_SCALE = 0.55f;

// Open are the completed dungeons and the one after them: with AchievedDungeon at 2, indices 0 to
// 3. The card past the last dungeon is never open, even when all are completed.
bool IsOpen(int index) { return index < MAX_DUNGEON && index <= SaveData::Data().AchievedDungeon() + 1; }

}  // namespace

void DungeonSelectCell::UpdateContent(int index) {
  const BasicDungeonDatabase& database = BasicDungeonDatabase::Instance();
  const bool exists = index < MAX_DUNGEON, isLocked = exists && !IsOpen(index);
  parts.zoneNameText.GetNode().SetActive(exists);
  parts.dungeonLevelText.GetNode().SetActive(exists);
  parts.lockMark.SetActive(isLocked);
  parts.clearedMark.SetActive(index <= SaveData::Data().AchievedDungeon());
  parts.icon.SetTint(isLocked ? LOCKED_TINT : WHITE);
  if (!exists) {
    parts.dungeonNameText.SetText(Tova::GetText("coming_soon"));
    // The single sprite name is passed as a span of length 1, so the icon does not animate.
    return parts.icon.Set({&database.comingSoonSprite, 1});
  }
  const DungeonInfo& dungeon = database.dungeon.at(index);
  parts.dungeonNameText.SetText(dungeon.NameWithIndex());
  parts.dungeonLevelText.SetText(
      fmt::format("{} {}", Tova::GetText("recommend_level"), dungeon.recommendLevel + 1));
  parts.zoneNameText.SetText(Tova::GetText(fmt::format("dungeon_zone_{}", dungeon.zone)));
  parts.icon.Set(dungeon.iconSprites);
}

void DungeonSelectCell::UpdatePosition(float position) {
  // At 0.25 places from the middle the scale is 0.8875 and the caption's alpha 0.5. From half a
  // place on the caption is gone, and from a whole place on the scale stays at 0.55.
  const float distance = Clamp01(std::abs(position));
  GetNode().SetLocalScale(Lerp(1.f, SIDE_SCALE, distance));
  parts.caption.Require<CanvasGroup>().SetAlpha(Clamp01(1 - 2 * distance));
}

void DungeonSelectSceneManager::doAwake() {
  SnapList& scroller = parts.scroller;
  cells = scroller.GetNode().GetAllInChildren<DungeonSelectCell>();
  scroller.Position().Subscribe(*this, [this](float position) {
    // With the list at 1.25, cell 1 gets -0.25 and cell 2 gets 0.75.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->UpdatePosition(static_cast<float>(i) - position);
  });
  scroller.SelectionChanged().Subscribe(*this, [this](int index) { SlectedChanged(index); });
  // Neither arrow checks the range: SlectedChanged hides the one that would lead past an end.
  parts.previousButton.Clicked().Subscribe(*this,
                                           [&scroller] { scroller.ScrollTo(scroller.SelectedIndex() - 1); });
  parts.nextButton.Clicked().Subscribe(*this,
                                       [&scroller] { scroller.ScrollTo(scroller.SelectedIndex() + 1); });
  parts.confirmButton.Clicked().Subscribe(*this, [this] { Confirm(); });
}

void DungeonSelectSceneManager::Enter() {
  // Refilled on each entry, since completing a dungeon changes what is open and cleared.
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->UpdateContent(i);
  parts.scroller.JumpTo(SaveData::Data().CurrDungeon());
  Tova::LayerManager::Instance().Enter(LAYER_NAME);
}

void DungeonSelectSceneManager::SlectedChanged(int index) {
  parts.confirmButton.SetInteractable(IsOpen(index));
  parts.confirmButton.GetNode().SetActive(index < MAX_DUNGEON);
  parts.lockedText.SetActive(index < MAX_DUNGEON && !IsOpen(index));
  parts.previousButton.GetNode().SetActive(index > 0);
  parts.nextButton.GetNode().SetActive(index < MAX_DUNGEON);
}

// Takes the selection as it is and relies on SlectedChanged to have disabled the button for a
// locked one. The choice is stored before the home screen is told to update, so that it can read
// the new value.
void DungeonSelectSceneManager::Confirm() {
  SaveData::Data().CurrDungeon() = parts.scroller.SelectedIndex();
  Service<IRunHome>().UpdateDungeon();
  Exit();
}

void DungeonSelectSceneManager::Exit() { Tova::LayerManager::Instance().Exit(LAYER_NAME); }

}  // namespace Chainkeep
