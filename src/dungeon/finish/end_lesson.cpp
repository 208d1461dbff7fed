#include "dungeon/finish/end_lesson.h"

#include "data/dialogs/common_dialog_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/milestones/dungeon_achievement_manager.h"
#include "dungeon/run/run_home.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

/// Set by the write that grants the gift, which comes long before the lesson counts as finished.
constexpr ETutorial TICKET_GIFT_GRANTED = ETutorial::reserved5;

void GrantTicketGift() {
  SaveData& save = SaveData::Instance();
  if (save.HasTutorialFinished(TICKET_GIFT_GRANTED)) return;
  save.SetTutorialFinished(TICKET_GIFT_GRANTED);
  SaveData::Data().NumTreasureTickets() += NUM_TUTORIAL_TICKET_BONUS;
  SaveData::TrySaveMain();
  Service<IRunHome>().ShowTicketsGained(NUM_TUTORIAL_TICKET_BONUS);
}

/// Tickets fly over the middle of the screen, where the lesson's messages are.
Stream<> TicketsLanded() {
  return WaitUntil([] { return !Service<IRunHome>().AreTicketsFlying(); });
}

Task<> PlayCardBoxLesson() {
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  // The run's own tickets may still be on their way.
  overlay.Show({});
  overlay.Enter(false);
  co_await TicketsLanded();
  overlay.Show("tutorial_card_box_ticket0");
  co_await overlay.OnTap();
  overlay.Show("tutorial_card_box_ticket1");
  co_await overlay.OnTap();
  GrantTicketGift();
  // The box cannot be paid for until they have landed.
  overlay.SetEnableUIBlocker(true);
  overlay.Show({}, Service<IRunHome>().CardBoxButton(), ETutorialMessagePos::Center, true);
  co_await TicketsLanded();
  overlay.Show("tutorial_card_box_ticket2", Service<IRunHome>().CardBoxButton(), ETutorialMessagePos::Center,
               true);
  overlay.SetEnableUIBlocker(false);
}

void PointAtMilestones() {
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  overlay.SetExpandsHighlight(false);
  overlay.Show("", Service<IRunHome>().MilestonesButton(), ETutorialMessagePos::Center, true);
  overlay.Enter(false);
}

}  // namespace

Task<> PlayEndLesson(bool isEveryonesTower) {
  // Both lessons point at the home screen, and a tower run returns to the tower's.
  if (isEveryonesTower) co_return;
  // The screen that closed may have asked a question, such as for a review: a lesson that pointed from
  // under it, or over it, would leave the player a touch that goes nowhere.
  co_await WaitUntil([] { return !CommonDialogManager::Instance().IsOpen(); });
  const SaveData& save = SaveData::Instance();
  if (!save.HasTutorialFinished(ETutorial::tutorialCardBoxTicket1)) {
    co_await PlayCardBoxLesson();
  } else if (!save.HasTutorialFinished(ETutorial::dungeonAchivement) &&
             DungeonAchievementManager::HasReceivableAchievement()) {
    PointAtMilestones();
  }
}

}  // namespace Chainkeep
