/*
 * Plays the reward lessons as coroutines on the tutorial overlay, where most messages wait for a
 * tap before the next one. Each lesson runs between Open, which blocks the UI, and Close, which
 * frees it again. The caller decides when a lesson is due; TeachRewards only chooses by floor,
 * while TeachChangeNumber also records that it was given.
 */
#include "dungeon/rewards/reward_lessons.h"

#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/rewards/reward_panels.h"
#include "services/help/help_scene_manager.h"
#include "services/pop_up_root.h"

namespace Chainkeep {
namespace {

TutorialSceneManager& Overlay() { return TutorialSceneManager::Instance(); }

void Open() {
  Overlay().Enter(false);
  Overlay().SetEnableUIBlocker(true);
}

void Close() {
  Overlay().SetEnableUIBlocker(false);
  Overlay().Exit();
}

/// Returns the taps that go on from the message.
Stream<> Say(std::string_view messageId, Node& target) {
  Overlay().Show(messageId, target, ETutorialMessagePos::Top);
  return Overlay().OnTap();
}

Task<> TeachCards(Node& rect) {
  co_await Say("tutorial_reward_card0", rect);
  co_await Say("tutorial_reward_card1", rect);
  co_await Say("tutorial_reward_card2", rect);
  Overlay().ClearMessageAndHilight();
  // Turns the closing of the help pop-up into something to wait for, so the lesson ends only when
  // `closed` is called.
  co_await FromCallback<Unit>([](auto closed) {
    HelpSceneManager::Instance().ShowContent(EHelpKind::unit_kinds, PopUpRoot::Front(), closed);
  });
}

Task<> TeachRelics(Node& rect, RewardCardPanelSet& left, RewardCardPanelSet& right) {
  co_await Say("tutorial_reward_relic0", rect);
  Overlay().SetUsesArrow(true);
  co_await Say("tutorial_reward_relic1", left.Panel().GetNode());
  co_await Say("tutorial_reward_relic2", right.Panel().GetNode());
  Overlay().SetUsesArrow(false);
  // Not awaited, because a tap on this message is not what ends the lesson. The blocker is lifted
  // so that the sets can be clicked, and the first click on either one goes on; the same click
  // also selects that set in the picker.
  Say("tutorial_reward_relic3", rect);
  Overlay().SetEnableUIBlocker(false);
  co_await left.OnClickObservable().Merge(right.OnClickObservable());
}

}  // namespace

Task<> TeachRewards(int floor, Node& tutorialRect, std::span<RewardCardPanelSet* const> sets) {
  Open();
  if (floor == REWARD_FIGHTER_TUTORIAL_FLOOR) co_await TeachCards(tutorialRect);
  if (floor == REWARD_RELIC_TUTORIAL_FLOOR) co_await TeachRelics(tutorialRect, *sets[0], *sets[1]);
  if (floor == REWARD_SYNTHESIS_TUTORIAL_FLOOR) co_await Say("tutorial_synthesis", tutorialRect);
  if (floor == REWARD_JOKER_TUTORIAL_FLOOR) co_await Say("tutorial_joker", tutorialRect);
  Close();
}

Task<> TeachChangeNumber(Node& set) {
  Open();
  co_await Say("tutorial_mirrel_change0", set);
  co_await Say("tutorial_mirrel_change1", set);
  Close();
  // Marked only after both messages were tapped through, so a lesson cut off earlier is given
  // again.
  SaveData::Instance().SetTutorialFinished(ETutorial::mirrelChange);
  SaveData::TrySaveMain();
}

}  // namespace Chainkeep
