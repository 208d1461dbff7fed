/*
 * Fills the pop-up from a dungeon's definition, shows it and runs its one-time lesson beside it.
 * The lesson is a coroutine that Show spawns before the window opens; it pauses for a tap and then
 * for onHide, which Hide emits. Filling replaces the earlier fighters and relics, so the same
 * pop-up can be set again.
 */
#include "dungeon/select/dungeon_information_popup.h"

#include "data/popups/pop_up_window.h"
#include "data/relic_views/appearing_relic_view_manager.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/run/run_home.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace Chainkeep {

std::vector<ERelicKind> AppearingRelics(const DungeonInfo& info) {
  std::vector<ERelicKind> kinds;
  for (const std::vector<RelicRate>& rates : {info.GetRelics(), info.GetEliteRelics()}) {
    for (const RelicRate& rate : rates) {
      // Weight 0 marks a relic that cannot be drawn. With normal rates A 3, B 0 and elite rates A
      // 1, C 2 the result is A, C.
      if (rate.weight != 0 && std::ranges::count(kinds, rate.kind) == 0) kinds.push_back(rate.kind);
    }
  }
  return kinds;
}

void DungeonInformationPopup::Set(const DungeonInfo& info, const std::string& name) {
  for (Node& unit : parts.units.Children()) unit.Destroy();
  for (const EFighterKind kind : info.fighters) AddAppearingUnitView(parts.units, kind);
  parts.relics.Clear();
  parts.relics.Set(AppearingRelics(info));
  parts.titleText.SetText(GetTextWith("dungeon_information", name));
}

void DungeonInformationPopup::Show() {
  if (!SaveData::Instance().HasTutorialFinished(ETutorial::tutorialUnlockSoul))
    Spawn(*this, TeachUnlockingSouls());
  parts.window.Show();
}

void DungeonInformationPopup::Hide() {
  // A second close during the hiding would emit onHide again.
  if (parts.window.IsHiding()) return;
  parts.window.Hide();
  onHide.Emit();
}

Task<> DungeonInformationPopup::TeachUnlockingSouls() {
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  overlay.SetEnableUIBlocker(true);
  overlay.Show("tutorial_unlock_soul2", parts.soulsRect, ETutorialMessagePos::Bottom);
  overlay.Enter(false);
  co_await overlay.OnTap();
  overlay.Exit();
  // The lesson counts as finished once the pop-up is closed, not at the tap, so if it is cut short
  // before that, it is shown again next time.
  co_await onHide;
  SaveData& save = SaveData::Instance();
  save.SetTutorialFinished(ETutorial::tutorialUnlockSoul);
  overlay.SetEnableUIBlocker(false);

  // Only the card box takes this pointer away, and only while its own lessons last.
  Node& cardBox = Service<IRunHome>().CardBoxButton();
  const ETutorial boxLessons = ETutorial::tutorialCardBoxTicket1 | ETutorial::tutorialCardBoxTicket2;
  // A box at alpha 0 is not on view, so there would be nothing to point at.
  if (save.HasTutorialFinished(boxLessons) || ShownAlpha(cardBox) == 0) co_return;
  overlay.Show("tutorial_card_box_again", cardBox, ETutorialMessagePos::Center, true);
  overlay.Enter(false);
}

}  // namespace Chainkeep
