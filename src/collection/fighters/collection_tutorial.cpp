/*
 * Runs the lesson as one coroutine that points the overlay at a node, waits for the matching event
 * of a panel, the screen or the editor, and goes on. The screen passes in each mode switch: one to
 * its own page may start Run, and one to another page ends it. Steps that the save record shows to
 * be done are skipped, so a lesson that was broken off can be taken up again.
 */
#include "collection/fighters/collection_tutorial.h"

#include "collection/carry_on/edit_first_deck.h"
#include "collection/fighters/fighter_info_scene_manager.h"
#include "collection/fighters/fighter_panels.h"
#include "collection/fighters/level_up_rules.h"
#include "collection/player_level/player_level_up_scene_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "platform/core/timers.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

using EPressed = AcquiredFighterInfoPanel::EPressed;

/// The boxes that bring the cards and the gold for the two level-ups.
constexpr int BOXES_NEEDED = 2;

bool IsFinished(ETutorial lesson) { return SaveData::Instance().HasTutorialFinished(lesson); }

TutorialSceneManager& Overlay() { return TutorialSceneManager::Instance(); }

void PointAt(Node& target, std::string_view message = {},
             ETutorialMessagePos position = ETutorialMessagePos::Center) {
  Overlay().Show(message, target, position, true);
  Overlay().Enter(false);
}

Task<> Say(std::string_view message) {
  Overlay().Show(message);
  Overlay().Enter(false);
  co_await Overlay().OnTap();
}

}  // namespace

// Run sets the second flag at its very end, so an abandoned lesson is due again. One opened box is
// too few, two are enough.
bool CollectionTutorial::IsDue() {
  return IsFinished(ETutorial::firstBattle) && !IsFinished(ETutorial::tutorialEditCarryOnDeck) &&
         SaveData::Data().OpeningCardBoxCount() >= BOXES_NEEDED;
}

void CollectionTutorial::OnModeChanging(EHomeMode mode) {
  if (mode == EHomeMode::cardInfo) {
    if (!IsRunning() && IsDue()) routine = Spawn(*this, Run());
  } else if (IsRunning()) {
    routine.Dispose();
    Overlay().Exit();
  }
}

Task<> CollectionTutorial::Run() {
  // A drag through the overlay's hole could otherwise scroll what it points at out of reach.
  struct ScrollLock {
    Handle<ScrollView> scroll;
    // A destructor, so that scrolling comes back when Run ends and also when its frame is
    // destroyed half way.
    ~ScrollLock() {
      if (scroll) scroll->SetEnabled(true);
    }
  } lock{screen.Scroll()};
  screen.Scroll().SetEnabled(false);
  // Invalidate may have just added or hidden panels, and Reveal needs their final places.
  RebuildLayout(screen.Scroll().Content());

  co_await TeachLevelUp(EFighterKind::heavyWarrior0, ETutorial::cardLevelUp1, "tutorial_soul_levelup");
  co_await TeachLevelUp(EFighterKind::horse0, ETutorial::cardLevelUp2, {});
  co_await TeachCarryOn();
  co_await Say("tutorial_go_to_the_top");
  SaveData::Instance().SetTutorialFinished(ETutorial::tutorialEditCarryOnDeck);
  PointTheWayHome();
}

Task<> CollectionTutorial::TeachLevelUp(EFighterKind kind, ETutorial lesson, std::string_view message) {
  SaveMainData& data = SaveData::Data();
  // The loop ends on a flag that is not set here, or when the level-up cannot be paid for, so the
  // lesson never asks for an impossible step.
  while (!IsFinished(lesson) && CanPayLevelUp(data.FighterLevel(kind))) {
    // Compared after the pop-up has closed: 3 before and 4 after means waiting for the level-up
    // screen to close, while 3 and 3 goes straight to the scroll.
    const int playerLevel = data.PlayerLevel();
    AcquiredFighterInfoPanel& panel = screen.FindAcquiredPanel(kind);
    screen.Reveal(panel.GetNode());
    PointAt(panel.GetNode(), message, ETutorialMessagePos::Top);
    co_await panel.OnShowButtonPanel();
    PointAt(panel.InfoButtonRect());
    // Should the pair go any other way, the lesson points at the panel again.
    if (co_await panel.OnHideButtonPanel() != EPressed::info) continue;
    co_await screen.OnHideInformationPopupObservable();  // The pop-up points at its own button.

    if (data.PlayerLevel() > playerLevel) {
      co_await PlayerLevelUpSceneManager::Instance().ObservableOnExit();
    } else {
      Overlay().Show({});
      Overlay().Enter(false);
      screen.ScrollTo(panel.GetNode(), 0.5f);
      co_await DelayReal(0.5f);
    }
  }
}

Task<> CollectionTutorial::TeachCarryOn() {
  SaveMainData& data = SaveData::Data();
  // Skipped while the player has no carry-on slot, or when the first deck already differs from a
  // default one.
  if (data.GetNumCarryOnCards() == 0 || data.FirstDecks()[0].cards != FirstDeck().cards) co_return;
  co_await Say("tutorial_enable_carryon");

  AcquiredFighterInfoPanel& panel = screen.FindAcquiredPanel(EFighterKind::archer1);
  // Only Use ends the loop. If the pair closes with `none`, the next round points at the panel
  // again.
  for (EPressed pressed = EPressed::none; pressed != EPressed::use;) {
    PointAt(panel.GetNode(), "tutorial_set_carryon", ETutorialMessagePos::Bottom);
    screen.ScrollTo(panel.GetNode(), 1);
    co_await panel.OnShowButtonPanel();
    PointAt(panel.UseButtonRect());
    pressed = co_await panel.OnHideButtonPanel();
    if (pressed == EPressed::info) {
      // Its pop-up lies under the overlay: the lesson steps aside until it has closed.
      Overlay().Exit();
      co_await screen.OnHideInformationPopupObservable();
    }
  }
  // Use has already put its candidate in the editor, since the click handler does that before the
  // pair's stream fires. The layout is rebuilt before the pointer's two positions are read.
  co_await NextFrame();

  EditFirstDeck& editor = screen.FirstDeckEditor();
  RebuildLayout(screen.Scroll().Content());
  Overlay().Show({}, editor.GetNode());
  Overlay().StartPointerMove(editor.CandidateTransform().WorldPosition(),
                             editor.DeckSlotTransform(0).WorldPosition(), 1);
  co_await editor.OnEndDragObservable().Where([] { return !FirstDeckCard::DraggingCard(); });
  Overlay().StopPointerMove();
}

// Run does not wait for the player to leave: the first tab switch after this moves the overlay on
// to the start button.
void CollectionTutorial::PointTheWayHome() {
  auto& home = Service<ICollectionHome>();
  PointAt(home.TabButton(EHomeMode::world));
  home.ObserveBeforeModeChanged().First().Subscribe(*this, [&home] {
    PointAt(home.StartButton());
    Overlay().SetTap2Exit(true);
  });
}

}  // namespace Chainkeep
