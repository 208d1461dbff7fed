#pragma once

#include <string_view>
#include <vector>

#include "data/runs/stage_info.h"
#include "data/save/tutorial_flags.h"
#include "platform/core/node.h"

namespace Chainkeep {

class BattleSceneManager;
class TutorialSceneManager;

/// The lessons that are played inside a battle: the first battle's series, the unit kinds of floor 10, the
/// relics of floor 3 and the three gimmicks. The battle screen offers one at each set-up, and ends it when
/// its battle ends or is set up again; whatever way a lesson ends, the table, the mana, the clock, the
/// fortresses and the overlay are handed back as a plain battle has them.
class BattleLessons final : public Lifetime {
 public:
  explicit BattleLessons(BattleSceneManager& screen);
  BattleLessons(const BattleLessons&) = delete;
  BattleLessons& operator=(const BattleLessons&) = delete;
  ~BattleLessons() override;

  /// From the set-up, with the pile filled and before the start: begins the lesson that this battle is due,
  /// if any. Its first steps run at once, so the battle may start with its clock paused.
  void Begin(const StageInfo& stage);
  /// Ends the lesson that runs, if any.
  void Cancel();
  bool IsRunning() const { return routine.IsActive(); }

  /// How long a message that a tap may close stands at least, in scaled seconds.
  static constexpr float TAP_GRACE_SECONDS = 0.5f;

 private:
  class Hold;

  Task<> FirstBattle();
  Task<> Summon();
  Task<> Mana();
  Task<> ChainedNumber();
  Task<> DiscardCards();
  Task<> SummonLeftCards();
  Task<> ResetFields();
  Task<> ResetNeedsMana();
  Task<> ToWin();

  Task<> Fighters();
  Task<> UnitKinds();
  Task<> HeavyWarrior();
  Task<> Horse();
  /// The archer's, the mage's and the spear's: the same steps on their lane.
  Task<> RangedKind(std::string_view message, int lane);
  /// Opens only the lane, and shows the message with the arrow on the hole.
  void ShowKind(std::string_view message, int lane, Handle<Node> hole);
  /// The player drags the card of the first slot to the lane; the battle runs `seconds` more, then stops with
  /// the mask clear and no message.
  Task<> SummonKind(int lane, float seconds);
  Task<> ConsiderLine();
  Task<> RestartForReal();

  Task<> BattleRelic();
  Task<> Wall();
  /// The mana pod's and the cardboard's.
  Task<> OneGimmick(std::string_view gimmickName, ETutorial flag, std::string_view message0,
                    std::string_view message1);

  /// A card from a hand slot to a lane.
  struct Move {
    int slot, dropTarget;
  };
  /// Each summon as PausedSummon has it, and a little of the battle after it, with the mask clear.
  Task<> GuidedSummons(std::vector<Move> moves);
  /// Lets the player play, and follows the first summon.
  Task<> GuidedSummon(int slot, int dropTarget);
  /// The same with the clock held, the hand slot and the lanes lit and no message.
  Task<> PausedSummon(int slot, int dropTarget);
  /// Ends on a tap after the grace time, or after `seconds` of real time.
  Task<> TapOrSeconds(float seconds);
  /// A message with the arrow on the target, until a tap or three seconds; the arrow stays on.
  Task<> Explain(std::string_view message, Handle<Node> target);
  /// While the player drags a card, the hole is on the lane; otherwise on the first slot of the hand. Until
  /// `dragging` is renewed.
  void FollowDrag(int lane);

  static TutorialSceneManager& Overlay();
  Node& HandSlot(int slot) const;
  Node& DropTarget(int lane) const;
  Vec2 GimmickPosOnCanvas(std::string_view gimmickName, int index) const;
  void Pause();
  void Resume();
  void PointFrom(int slot, const Node& target);

  BattleSceneManager& screen;
  Node& wallAreas0;
  Node& wallAreas1;
  Node& gimmickArea;
  /// The trash's well, drawn in on the side of the screen's edge.
  Node& trashArea;
  StageInfo stage;
  Subscription routine;
  /// Ends with the lesson; the restart after the unit kinds outlives it.
  Lifetime lesson, dragging, restart;
  bool isRestarting = false, isClosing = false;
  /// The first battle's enemy neither plays nor may fall until its lessons are over.
  bool holdsEnemy = false;
};

}  // namespace Chainkeep
