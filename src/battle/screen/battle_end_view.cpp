/*
 * Shows one verdict banner at a time and then fades in a blurred capture of the screen. Each
 * verdict picks a banner and a motion and goes through Begin, which clears what was there and
 * spawns Show; Show ends in StartBokeh. The task and its tweens belong to `showing`, so renewing
 * that lifetime stops them together.
 */
#include "battle/screen/battle_end_view.h"

#include "battle/screen/capture_screen.h"
#include "battle/table/cards/pace.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {

// Both verdicts shrink from a larger scale to 1. A win leaves flattened, 1.5 wide and 0.5 high; a
// defeat leaves narrowed, 0.5 wide and 1.5 high.
struct BattleEndView::Motion {
  Vec3 fromScale, toScale;
  float scaleSeconds, fadeSeconds;

  static Motion Positive() { return {{4, 8, 1}, {1.5f, 0.5f, 1}, 0.3f, 0.2f}; }
  static Motion Negative() { return {{2, 3, 1}, {0.5f, 1.5f, 1}, 0.4f, 0.4f}; }
};

namespace {

constexpr float SHOW_DURATION = 2.5f, LEAVE_SECONDS = 0.3f, BACKDROP_SECONDS = 0.3f, HIT_SOUND_DELAY = 0.3f;
constexpr Color COMPLETE_BG_COLOR{0.1f, 0.1f, 0.1f, 0.5f}, NORMAL_BG_COLOR{1, 1, 1, 0.5f};

}  // namespace

void BattleEndView::OnPlayerDied() { Begin(parts.leaderDead, Motion::Negative(), false); }

void BattleEndView::OnEnemyKilled(bool isComplete) {
  const bool knowsBonus = SaveData::Instance().HasTutorialFinished(ETutorial::tutorialSynthesis);
  parts.knockDownBonus.SetActive(knowsBonus && !isComplete);
  Begin(parts.leaderKilled, Motion::Positive(), isComplete);
}

void BattleEndView::OnAllFightersKnockedDown(bool isComplete) {
  Begin(parts.allEnemiesCleared, Motion::Positive(), isComplete);
  Tova::PlaySe(*this, "battleEndAllClearHit", HIT_SOUND_DELAY);
}

void BattleEndView::ClearBlocker() {
  // Comes first, so that a running Show cannot go on to StartBokeh after the nodes are hidden.
  showing.Renew();
  parts.captureScreen.SetEnabled(false);
  for (Node* node :
       {&parts.allEnemiesCleared, &parts.leaderKilled, &parts.leaderDead, &parts.bokehBlocker.GetNode()}) {
    node->SetActive(false);
  }
}

void BattleEndView::Begin(Node& banner, const Motion& motion, bool isComplete) {
  ClearBlocker();
  parts.bokehBlocker.GetNode().SetActive(true);
  // The backdrop is active from the start but unseen until StartBokeh fades it in.
  parts.bgCanvasGroup.SetAlpha(0);
  parts.bgCover.SetTint(isComplete ? COMPLETE_BG_COLOR : NORMAL_BG_COLOR);
  Spawn(showing, Show(banner, motion));
}

// The motion is taken by value, because the coroutine outlives Begin and the temporary that its
// caller passed.
Task<> BattleEndView::Show(Handle<Node> banner, Motion motion) {
  auto& group = banner->Require<CanvasGroup>();
  banner->SetLocalScale(motion.fromScale).SetActive(true);
  group.SetAlpha(0);
  // In real time, because the fall of a fortress slows the game down.
  Sequence(showing)
      .Append(TweenScale(*banner, 1, Paced(battle, motion.scaleSeconds)).SetEase(EEase::outCubic))
      .Join(TweenAlpha(group, 1, Paced(battle, motion.fadeSeconds)).SetEase(EEase::linear))
      .UseRealTime();
  // The entrance is not awaited, so this counts from its start: before pacing, a win's banner
  // spends 0.3 of the 2.5 seconds shrinking.
  co_await DelayReal(Paced(battle, SHOW_DURATION));
  co_await Sequence(showing)
      .Append(TweenScale(*banner, motion.toScale, Paced(battle, LEAVE_SECONDS)))
      .Join(TweenAlpha(group, 0, Paced(battle, LEAVE_SECONDS)))
      .UseRealTime();
  banner->SetActive(false);
  StartBokeh();
}

void BattleEndView::StartBokeh() {
  parts.captureScreen.SetEnabled(true);
  parts.captureScreen.RequestCapture();
  parts.captureScreen.StartIncreaseBlurAnimation();
  parts.captureScreen.SetApplyImage(parts.bokehBlocker);
  TweenAlpha(parts.bgCanvasGroup, 1, BACKDROP_SECONDS).BindTo(showing);
}

}  // namespace Chainkeep
