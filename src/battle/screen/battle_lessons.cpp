/*
 * Runs the tutorials that are played inside a battle, each as one coroutine. Begin picks at most
 * one from the save data and the stage, wraps it in a Hold and keeps it in `routine`. The lesson
 * then stops and restarts the battle's clock, points at cards through the shared overlay and waits
 * for summons, taps or time. Its handlers live in `lesson` and `dragging`. Because the Hold's
 * destructor hands the battle back however the lesson ends, Cancel can cut one off at any step.
 */
#include "battle/screen/battle_lessons.h"

#include <fmt/format.h>

#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "battle/screen/battle_scene_manager.h"
#include "battle/table/meters/chant_bar.h"
#include "battle/table/meters/chant_field_view.h"
#include "battle/table/play/table_cards_manager.h"
#include "battle/view/battlefield_view.h"
#include "battle/view/hud/wave_view.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "platform/core/frame_clock.h"
#include "platform/core/timers.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

using enum ETutorialMessagePos;

// One bit for each of the lanes 0 to 2. A single lane is 1u << lane, so lane 2 alone is 0b100.
constexpr unsigned ALL_LANES = 0b111;
/// Each pass of the pointer from a card to where it goes, in seconds.
constexpr float POINTER_SECONDS = 1;
/// The first relic lesson's fighters hit this much of their offence, for their whole lives.
constexpr float RELIC_LESSON_OFFENCE = 0.1f;
/// The hole over the last numbers, in canvas units.
constexpr Vec2 NUMBER_HOLE{170, 110};
/// The holes over the gimmicks: one lane and a little more, and a pair's width.
constexpr float GIMMICK_HOLE = 150;

/// The gimmicks that one hole shows: the room's set, the lesson's flag and its two messages.
struct GimmickLesson {
  std::string_view gimmickName;
  ETutorial flag;
  std::string_view message0, message1;
};
// A row is all that a lesson with one hole needs: Begin matches the room's gimmickName against it
// and passes the rest to OneGimmick.
constexpr std::array GIMMICK_LESSONS{
    GimmickLesson{StageGimmickInfoDatabase::MANA_POD_TUTORIAL, ETutorial::tutorialManaPod,
                  "tutorial_mana_pod0", "tutorial_mana_pod1"},
    GimmickLesson{StageGimmickInfoDatabase::CARDBOARD_TUTORIAL, ETutorial::tutorialCardboard,
                  "tutorial_cardboard0", "tutorial_cardboard1"},
};

bool HasLearnt(ETutorial lesson) { return SaveData::Instance().HasTutorialFinished(lesson); }

// Goes on while the battle's clock is paused, which the lessons rely on between Pause and Resume.
Task<> Wait(float seconds) { co_await Delay(seconds); }

}  // namespace

/// Whatever way a lesson ends, it leaves the battle as a plain one: the trash and every lane open, mana
/// filling at its speed, the enemy mortal and playing, the overlay closed and the clock running if the battle
/// still is.
class BattleLessons::Hold {
 public:
  explicit Hold(BattleLessons& lessons) : lessons(lessons) {}
  // Not copyable, because the battle must be handed back once and not again by a copy.
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

  ~Hold() {
    // Set by the owner's destructor. The battle is not handed back then, since the screen may be
    // going away as well.
    if (lessons.isClosing) return;
    // The handlers go first, so that none of them reacts to the changes below.
    lessons.lesson.Renew();
    lessons.dragging.Renew();
    Battle& battle = lessons.screen.GetBattle();
    TableCardsManager& cards = lessons.screen.GetParts().table.cards;
    cards.SetEnableToDiscard(true);
    cards.MaskDroppableDomains(ALL_LANES);
    battle.Player().Gauge().SetAccumulates(true);
    battle.Player().Gauge().SetSpeedRate(1);
    battle.Enemy().SetImmortal(false);
    // Starts the enemy if the lesson was cut off before ToWin did. The exchange clears the flag
    // even when the battle is over, so it cannot carry over into a later lesson.
    if (std::exchange(lessons.holdsEnemy, false) && !battle.IsOver()) battle.InitEnemyAI();

    TutorialSceneManager& overlay = Overlay();
    overlay.SetUsesArrow(false);
    overlay.StopPointerMove();
    overlay.SetInstructorPos(0);
    overlay.SetTransparent(false);
    overlay.Exit();
    // Stricter than Resume(): a lesson can also end while no battle is running, and the clock must
    // not start then.
    if (battle.IsRunning() && !battle.IsOver()) battle.Clock().Resume();
  }

 private:
  BattleLessons& lessons;
};

// The holes are empty nodes, made once and then moved and sized by the lessons that use them. The
// screen's parts must be set before this runs, and the discard area must have a child named Frame,
// which the trash hole is placed in.
BattleLessons::BattleLessons(BattleSceneManager& screen)
    : screen(screen),
      wallAreas0(AddNode(screen.GetParts().layer, "LessonWall0").Size(GIMMICK_HOLE)),
      wallAreas1(AddNode(screen.GetParts().layer, "LessonWall1").Size(GIMMICK_HOLE)),
      gimmickArea(AddNode(screen.GetParts().layer, "LessonGimmick").Size(GIMMICK_HOLE)),
      trashArea(AddNode(*screen.GetParts().table.cards.DiscardArea().Find("Frame"), "LessonTrash")) {}

// The flag goes up before the lifetime ends, because that destroys a running lesson and its Hold
// reads the flag. Ending it here, and not in the base class, does so while the members that the
// Hold refers to still exist.
BattleLessons::~BattleLessons() {
  isClosing = true;
  EndLifetime();
}

// Starts the first lesson that matches: the first battle, then the relics, the fighters, the walls
// and the table of gimmicks. A battle that matches none is left alone. An earlier lesson is ended
// before the stage is replaced.
void BattleLessons::Begin(const StageInfo& info) {
  Cancel();
  stage = info;
  const SaveData& save = SaveData::Instance();
  const auto start = [this](Task<> lessonTask) {
    routine = Spawn(*this, [this, task = std::move(lessonTask)]() mutable -> Task<> {
      // Made inside the coroutine, so it is destroyed with its frame, whether the lesson finishes,
      // throws or is disposed of.
      const Hold hold(*this);
      co_await task;
    });
  };
  if (!HasLearnt(ETutorial::firstBattle)) return start(FirstBattle());
  if (save.IsBattleRelicTutorial()) return start(BattleRelic());
  if (save.IsFighterTutorial()) return start(Fighters());
  if (stage.gimmickName == StageGimmickInfoDatabase::WALL_TUTORIAL && !HasLearnt(ETutorial::tutorialWall)) {
    return start(Wall());
  }
  for (const auto& [gimmickName, flag, message0, message1] : GIMMICK_LESSONS) {
    if (stage.gimmickName == gimmickName && !HasLearnt(flag)) {
      return start(OneGimmick(gimmickName, flag, message0, message1));
    }
  }
}

void BattleLessons::Cancel() {
  // Destroys the lesson's coroutine, and its Hold hands the battle back.
  routine.Dispose();
  lesson.Renew();
  dragging.Renew();
  // The calls that RestartForReal makes may lead back here. Renewing `restart` then would destroy
  // the very coroutine that is making them.
  if (!isRestarting) restart.Renew();
}

// The first battle.

Task<> BattleLessons::FirstBattle() {
  Battle& battle = screen.GetBattle();
  // Neither leader can fall while the steps run. The lesson itself lifts only the enemy's
  // immortality.
  battle.Player().SetImmortal(true);
  battle.Enemy().SetImmortal(true);
  // Tells the Hold that the enemy still has to be started.
  holdsEnemy = true;
  // The steps build on one another's clock, mana and hand, so their order is fixed.
  co_await Summon();
  co_await Mana();
  co_await ChainedNumber();
  co_await DiscardCards();
  co_await SummonLeftCards();
  co_await ResetFields();
  co_await ResetNeedsMana();
  co_await ToWin();
  battle.Enemy().SetImmortal(false);
}

Task<> BattleLessons::Summon() {
  TableCardsManager& cards = screen.GetParts().table.cards;
  ManaGauge& gauge = screen.GetBattle().Player().Gauge();
  cards.SetEnableToDiscard(false);
  // The mana is given and the gauge then stopped, so the amount holds until a card is played.
  gauge.Recover(4);
  gauge.SetAccumulates(false);
  Pause();
  // The set-up deals the hand after this, and its cards can be dragged once they have all landed.
  bool isDealt = false;
  // Subscribed before the wait, because a hand that is dealt during that second would otherwise be
  // missed and the lesson would hang.
  cards.ObserveCompleteReady().First().Subscribe(lesson, [&isDealt] { isDealt = true; });
  co_await Wait(1);
  co_await WaitUntil([&isDealt] { return isDealt; });

  Overlay().Enter(false);
  Overlay().SetTransparent(true);
  // Higher than the other messages, clear of the lane that the pointer goes to.
  Overlay().Show("tutorial_summon", HandSlot(0), screen.GetParts().table.droppableArea, Top);
  co_await GuidedSummon(0, 1);
  Resume();
  Overlay().ClearMessageAndHilight();
  Overlay().StopPointerMove();
  Overlay().SetTransparent(false);
  co_await Wait(0.5f);

  Overlay().Show("tutorial_card_summon", nullptr, Up);
  co_await NextFrame();
  Pause();
  co_await TapOrSeconds(2);
  Overlay().ClearMessageAndHilight();
  co_await Wait(0.5f);

  const Vec2 numbers = screen.GetParts().table.lastNumbers.NumberTextTransform().WorldRect().Center();
  Overlay().Show("tutorial_number_changed", numbers, NUMBER_HOLE, Up);
  Overlay().SetUsesArrow(true);
  co_await TapOrSeconds(2);
  Overlay().SetUsesArrow(false);
  Overlay().ClearMessageAndHilight();
  Resume();
}

Task<> BattleLessons::Mana() {
  ManaGauge& gauge = screen.GetBattle().Player().Gauge();
  Node& manaBar = screen.GetParts().table.chantBar.GetNode();
  co_await Wait(0.5f);

  // Not GuidedSummons: the pointer goes as the second card lands, before the battle runs on a little.
  Overlay().SetTransparent(true);
  co_await PausedSummon(0, 0);
  co_await Wait(0.3f);
  co_await PausedSummon(0, 2);
  Overlay().StopPointerMove();
  Overlay().SetTransparent(false);
  co_await Wait(0.3f);

  Pause();
  // The bar stands still for the first explanation and fills at triple speed for the second, so
  // that the player sees the change being described.
  gauge.SetAccumulates(false);
  co_await Explain("tutorial_not_chained_number", manaBar);

  gauge.SetAccumulates(true);
  Resume();
  gauge.SetSpeedRate(3);
  co_await Explain("tutorial_accumulate_mana", manaBar);
  gauge.SetSpeedRate(1);
  Overlay().SetUsesArrow(false);
}

Task<> BattleLessons::ChainedNumber() {
  Node& manaBar = screen.GetParts().table.chantBar.GetNode();
  // Each move is a hand slot and a lane: slot 2 goes to lane 1, then slot 1 to lane 2.
  co_await GuidedSummons({{2, 1}, {1, 2}});

  // The clock is not resumed at the end of this step; DiscardCards does that once a card has left
  // the hand.
  Pause();
  co_await Explain("tutorial_combo", manaBar);
  co_await Wait(0.3f);
  co_await Explain("tutorial_chained_number", manaBar);
  Overlay().SetUsesArrow(false);
}

Task<> BattleLessons::DiscardCards() {
  TableCardsManager& cards = screen.GetParts().table.cards;
  // The well ends at the screen's right edge, less than a hole's margin away: that margin goes to the left.
  const Node& well = *trashArea.Parent();
  // With a well 100 wide and a margin of 20, the area spans -50 to 30 about the well's middle. The
  // overlay's margin on both sides makes that -70 to 50, which ends at the well's right edge.
  const float margin = Overlay().ExpandWidth() / 2;
  trashArea.SetSize({well.Size().x - margin, well.Size().y});
  trashArea.SetLocalPosition({Vec2(-margin / 2, 0), 0});
  Pause();
  Overlay().Show("tutorial_discard_cards", HandSlot(1), trashArea, Up);
  Overlay().SetTransparent(true);
  PointFrom(1, trashArea);
  cards.SetEnableToDiscard(true);
  // Playing the card on a lane counts as well: it leaves the hand too.
  co_await cards.ObserveDiscardCards().First();
  // Closed again at once, so that the step takes one card.
  cards.SetEnableToDiscard(false);
  Overlay().SetTransparent(false);
  Overlay().StopPointerMove();
  cards.MaskDroppableDomains(ALL_LANES);
  Resume();
}

Task<> BattleLessons::SummonLeftCards() { co_await GuidedSummons({{1, 0}, {1, 1}, {2, 2}, {0, 0}}); }

Task<> BattleLessons::ResetFields() {
  TableCardsManager& cards = screen.GetParts().table.cards;
  ManaGauge& gauge = screen.GetBattle().Player().Gauge();
  const auto needed = static_cast<float>(Parameters::Instance().resetDeckMana);
  // Tops the mana up to the price and no further: with 1 of 3, it adds 2. The wait for the reset
  // below has no time limit, so it must be affordable.
  if (gauge.Mana().Value() < needed) gauge.Recover(needed - gauge.Mana().Value());

  Pause();
  Overlay().Enter(false);
  Overlay().Show("tutorial_reset_fields", cards.ResetDeckButtonArea(), Up);
  Overlay().SetUsesArrow(true);
  co_await cards.ObserveResetStack().First();
  Resume();
  Overlay().ClearMessageAndHilight();
  Overlay().SetUsesArrow(false);
}

Task<> BattleLessons::ResetNeedsMana() {
  co_await Wait(1);
  Overlay().Enter(false);
  Overlay().Show("tutorial_reset_needs_mana", nullptr, Up);
  Pause();
  co_await TapOrSeconds(3);
  Overlay().ClearMessageAndHilight();
  Resume();
}

Task<> BattleLessons::ToWin() {
  co_await Wait(0.2f);
  Pause();
  Overlay().Show("tutorial_summon_to_win", nullptr, Up);
  co_await TapOrSeconds(3);
  Resume();
  screen.GetParts().table.cards.SetEnableToDiscard(true);
  Overlay().Exit();
  // Cleared along with starting the enemy, so that the Hold does not start it a second time.
  holdsEnemy = false;
  screen.GetBattle().InitEnemyAI();
}

// The unit kinds, on floor 10.

Task<> BattleLessons::Fighters() {
  co_await UnitKinds();
  // The mana stands still while the kinds are shown.
  screen.GetBattle().Player().Gauge().SetAccumulates(false);
  co_await HeavyWarrior();
  co_await Horse();
  co_await RangedKind("tutorial_archer", 1);
  co_await RangedKind("tutorial_mage", 1);
  co_await RangedKind("tutorial_spear", 2);
  co_await ConsiderLine();
  // Not awaited, because it has to run after this coroutine and its Hold have ended. It lives in
  // `restart`, which the end of the lesson leaves alone.
  Spawn(restart, RestartForReal());
}

// Ends with the clock paused, as do the steps for each kind, so the next step decides when the
// battle runs on.
Task<> BattleLessons::UnitKinds() {
  screen.GetParts().table.cards.SetEnableToDiscard(false);
  co_await Wait(1);
  Overlay().Enter(false);
  Overlay().Show("tutorial_unit_features", nullptr, Up);
  co_await Wait(1.8f);
  Pause();
}

Task<> BattleLessons::HeavyWarrior() {
  co_await Wait(1);
  // The hole shows the lane's fighters first, and SummonKind then moves it to the hand.
  ShowKind("tutorial_heavy_warrior", 1, screen.GetParts().field.waveView->FightersLinesRects().at(1));
  co_await Wait(1);
  Pause();
  co_await SummonKind(1, 0.5f);
}

Task<> BattleLessons::Horse() {
  co_await Wait(1.7f);
  ShowKind("tutorial_horse", 2, screen.GetParts().field.waveView->FightersLinesRects().at(2));
  Resume();
  co_await Wait(0.8f);
  Pause();
  co_await SummonKind(2, 0.3f);
}

Task<> BattleLessons::RangedKind(std::string_view message, int lane) {
  Resume();
  co_await Wait(1.7f);
  Pause();
  ShowKind(message, lane, HandSlot(0));
  co_await SummonKind(lane, 0.3f);
  screen.GetParts().table.cards.MaskDroppableDomains(ALL_LANES);
}

// Only the given lane takes a card from here on. The mask stays until the next kind replaces it or
// RangedKind opens all the lanes.
void BattleLessons::ShowKind(std::string_view message, int lane, Handle<Node> hole) {
  screen.GetParts().table.cards.MaskDroppableDomains(1u << lane);
  Overlay().SetTransparent(false);
  Overlay().Show(message, std::move(hole), Up);
  Overlay().SetUsesArrow(true);
}

// Leads one card from the hand to the lane and lets the battle run for `seconds` after the summon
// before it pauses again. The hole follows the card through FollowDrag, and renewing `dragging`
// drops those handlers, so that the next kind does not get the old lane's hole.
Task<> BattleLessons::SummonKind(int lane, float seconds) {
  Overlay().UnmaskFitTo(HandSlot(0));
  FollowDrag(lane);
  co_await screen.GetBattle().Player().GetChantField().Summoned().First();
  Resume();
  Overlay().SetUsesArrow(false);
  co_await Wait(seconds);
  Pause();
  dragging.Renew();
  Overlay().ClearMessageAndHilight();
  Overlay().SetTransparent(true);
}

Task<> BattleLessons::ConsiderLine() {
  screen.GetBattle().Player().Gauge().SetAccumulates(true);
  Pause();
  co_await Wait(1);
  Overlay().SetTransparent(false);
  Overlay().Show("tutorial_consider_line", nullptr, Up);
  // No tap shortens it.
  DelayedCall(lesson, 3, [] { Overlay().Exit(); });
  co_await Overlay().OnExit().First();
  // Marked after the last message, so a lesson that is cut off earlier does not count as learnt.
  SaveData::Instance().SetTutorialFinished(ETutorial::tutorialFighters);
  screen.GetParts().table.cards.SetEnableToDiscard(true);
}

/// After the unit kinds, the same room is fought from its start, for real.
Task<> BattleLessons::RestartForReal() {
  co_await NextFrame();  // Once the lesson has handed the battle back.
  isRestarting = true;
  screen.StopBattle();
  screen.Clear();
  screen.ResetBattle(stage);
  // The flag covers just the calls that run without a wait. From the next wait on, Cancel ends the
  // restart too.
  isRestarting = false;
  co_await Wait(1);
  screen.StartBattle();
}

// The relics and the gimmicks.

Task<> BattleLessons::BattleRelic() {
  BattleLeader& player = screen.GetBattle().Player();
  player.GetChantField().Summoned().Subscribe(lesson, [](const std::vector<SummonInfo>& summons) {
    if (summons.empty() || !summons.back().fighterSummoned) return;
    // A fighter with an offence of 50 hits with 5.
    summons.back().fighterSummoned->OffenceFilter().Add(
        [](float offence) { return offence * RELIC_LESSON_OFFENCE; });
  });
  Node& relics = screen.GetParts().relicArea;
  Pause();
  co_await Wait(1);

  Overlay().Enter(true);
  Overlay().SetInstructorPos(2);
  Overlay().Show("tutorial_battle_relic0", relics, Up);
  Overlay().SetUsesArrow(true);
  co_await Overlay().OnExit().First();

  Overlay().Enter(false);
  Overlay().Show("tutorial_battle_relic1", relics, Up);
  Overlay().SetUsesArrow(true);
  // The first message stays until the overlay exits; this one also closes by itself after 3
  // seconds.
  DelayedCall(lesson, 3, [] { Overlay().Exit(); });
  co_await Overlay().OnExit().First();
  Overlay().SetUsesArrow(false);
  Overlay().Exit();
  Overlay().SetInstructorPos(0);
  lesson.Renew();  // Fighters summoned from now on hit with all their offence.
  Resume();
}

Task<> BattleLessons::Wall() {
  constexpr std::string_view SET = StageGimmickInfoDatabase::WALL_TUTORIAL;
  Pause();
  co_await TapOrSeconds(1);
  // Gimmicks 0 and 1 are the first pair, 2 and 3 the second. A hole is centred between its two
  // walls and is GIMMICK_HOLE larger than their distance on each axis: walls 100 apart at the same
  // height give 250 by 150.
  for (const auto& [area, first] : {std::pair<Node*, int>(&wallAreas0, 0), {&wallAreas1, 2}}) {
    const Vec2 a = GimmickPosOnCanvas(SET, first), b = GimmickPosOnCanvas(SET, first + 1);
    area->SetLocalPosition({(a + b) / 2.0f, 0});
    area->SetSize({std::abs(a.x - b.x) + GIMMICK_HOLE, std::abs(a.y - b.y) + GIMMICK_HOLE});
  }
  Overlay().Enter(false);
  // Below the walls: the second pair stands half way down the field, on the left, so the instructor stands on
  // the right, under the first pair's lanes, where his hat keeps clear of the second pair.
  Overlay().SetInstructorPos(2);
  for (const char* message : {"tutorial_wall0", "tutorial_wall1", "tutorial_wall2"}) {
    Overlay().Show(message, wallAreas0, wallAreas1, Down);
    co_await TapOrSeconds(3);
  }
  Overlay().Exit();
  Overlay().SetInstructorPos(0);
  SaveData::Instance().SetTutorialFinished(ETutorial::tutorialWall);
  Resume();
}

// The views are read again after waits, so the text must outlive the coroutine, as the constants
// in GIMMICK_LESSONS do. The hole covers the set's first gimmick.
Task<> BattleLessons::OneGimmick(std::string_view gimmickName, ETutorial flag, std::string_view message0,
                                 std::string_view message1) {
  Pause();
  co_await TapOrSeconds(1);
  gimmickArea.SetLocalPosition({GimmickPosOnCanvas(gimmickName, 0), 0});
  gimmickArea.SetSize(Vec2{GIMMICK_HOLE});
  Overlay().Enter(false);
  for (const std::string_view message : {message0, message1}) {
    Overlay().Show(message, gimmickArea, Center);
    co_await TapOrSeconds(3);
  }
  Overlay().Exit();
  SaveData::Instance().SetTutorialFinished(flag);
  Resume();
}

// The steps that the lessons share.

Task<> BattleLessons::GuidedSummon(int slot, int dropTarget) {
  // The pointer is only a hint: any summon by the player ends the wait, whatever the card and the
  // lane.
  PointFrom(slot, DropTarget(dropTarget));
  co_await screen.GetBattle().Player().GetChantField().Summoned().First();
}

Task<> BattleLessons::GuidedSummons(std::vector<Move> moves) {
  Overlay().SetTransparent(true);
  for (const auto [slot, dropTarget] : moves) {
    co_await PausedSummon(slot, dropTarget);
    // PausedSummon has restarted the clock, so the battle runs on for this long between two moves.
    co_await Wait(0.3f);
  }
  Overlay().StopPointerMove();
  Overlay().SetTransparent(false);
}

Task<> BattleLessons::PausedSummon(int slot, int dropTarget) {
  Pause();
  Overlay().Show("", HandSlot(slot), screen.GetParts().table.droppableArea, Up);
  co_await GuidedSummon(slot, dropTarget);
  Resume();
}

// Taps in the grace time are not seen, so one meant for the step before does not skip this one.
// The start is taken before that time, which therefore counts towards the limit. The limit is in
// real seconds.
Task<> BattleLessons::TapOrSeconds(float seconds) {
  const double start = Time::Real();
  co_await Wait(TAP_GRACE_SECONDS);
  bool tapped = false;
  const Subscription tap = Overlay().OnTap().First().Subscribe(lesson, [&tapped] { tapped = true; });
  co_await WaitUntil([&tapped, start, seconds] { return tapped || Time::Real() - start >= seconds; });
  // The handler writes to a local variable, so it must not stay subscribed once this returns.
  tap.Dispose();
}

// Leaves the arrow on, so that explanations can follow one another; the caller turns it off after
// the last.
Task<> BattleLessons::Explain(std::string_view message, Handle<Node> target) {
  Overlay().Show(message, std::move(target), Up);
  Overlay().SetUsesArrow(true);
  co_await TapOrSeconds(3);
  Overlay().ClearMessageAndHilight();
}

// Moves the hole to the lane while a card is dragged and back to the first hand slot when the drag
// ends, for as long as `dragging` lasts.
void BattleLessons::FollowDrag(int lane) {
  TableCardsManager& cards = screen.GetParts().table.cards;
  cards.ObserveDragCardBegan().Subscribe(
      dragging, [this, lane](const auto&) { Overlay().UnmaskFitTo(DropTarget(lane)); });
  cards.ObserveDragCardEnded().Subscribe(dragging,
                                         [this](const auto&) { Overlay().UnmaskFitTo(HandSlot(0)); });
}

TutorialSceneManager& BattleLessons::Overlay() { return TutorialSceneManager::Instance(); }

Node& BattleLessons::HandSlot(int slot) const { return screen.GetParts().table.cards.HandSlot(slot); }

Node& BattleLessons::DropTarget(int lane) const {
  Node* target = screen.GetParts().table.droppableArea.Find(fmt::format("DroppableArea{}", lane));
  // Names the lane that is missing instead of dereferencing null.
  if (!target) throw std::runtime_error(fmt::format("no drop target for lane {}", lane));
  return *target;
}

Vec2 BattleLessons::GimmickPosOnCanvas(std::string_view gimmickName, int index) const {
  const auto& placements = StageGimmickInfoDatabase::Instance().Find(gimmickName).gimmicks;
  // An index beyond the set's gimmicks throws.
  return screen.WorldToPosOnCanvas(placements.at(static_cast<size_t>(index)).Position());
}

void BattleLessons::Pause() { screen.GetBattle().Clock().Pause(); }

void BattleLessons::Resume() {
  // The clock of a battle that ended during a lesson stays as it is.
  if (!screen.GetBattle().IsOver()) screen.GetBattle().Clock().Resume();
}

void BattleLessons::PointFrom(int slot, const Node& target) {
  // Both positions are read once, so each new card or target needs another call.
  Overlay().StartPointerMove(HandSlot(slot).WorldPosition(), target.WorldPosition(), POINTER_SECONDS);
}

}  // namespace Chainkeep
