#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

class DungeonIcon;
class FillBar;
class HomeScenery;
class Label;
class TreasureBoxAnimation;
namespace Tova {
class SlideNumberEffectController;
}

/// The home screen, the middle page of the mode bar. It shows the selected dungeon and whatever waits to be
/// collected, and its go button starts a run.
class WorldSceneManager final : public Tova::SingletonComponent<WorldSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "World";

  struct Parts {
    HomeScenery& scenery;
    DungeonIcon& dungeonImage;
    Label &dungeonIndexText, &dungeonNameText, &recommendLevelText;
    Node& dungeonInformationButton;

    Node& startButton;
    /// The video's button, and the mark that its bonus is earned.
    Node &goAdRewardObj, &relicPlusOneObj;

    Node& treasureBoxRect;
    FillBar& treasureTicketBar;
    Tova::SlideNumberEffectController& treasureTicketBarValue;

    Node& achievementRect;
    Label& achievementText;
    TreasureBoxAnimation& treasureBoxAnimation;

    /// The badges of the milestones, the card box and the quests.
    Node &missionNotification, &gachaNotification, &questNotification;
  };

  explicit WorldSceneManager(Parts parts) : parts(parts) {}

  /// The first entry also asks the questions of start-up.
  void EnterImmediately();
  void Exit();
  const Stream<>& OnEnter() const { return onEnter; }

  /// All of the five below.
  void Invalidate();
  void UpdateAchievement();
  void UpdateQuest();
  void UpdateTreasureTicket();
  void UpdateDungeon();
  void InvalidateGoButton();

  /// Grants and saves at once; with the effect, only the display waits for it.
  void AddTicket(int count, bool isEnableEffect);
  /// Flies tickets that the save record already holds into the card box.
  void ShowTicketsGained(int count);
  /// Until the last of them has arrived.
  bool AreTicketsFlying() const { return static_cast<bool>(ticketShower); }

  void OnClickGoButton();
  void OnClickGoAdRewardButton();
  void OnClickCardBoxButton();
  void OnClickShowDungeonInformation() const;

  int DungeonIndex() const { return dungeonIndex; }
  /// Whether the milestones' cup wiggles, as it does while a reward waits.
  bool IsPlayingTreasureBoxAnimation() const;

  // What the lessons point at.
  Node& StartButtonRect() const { return parts.startButton; }
  Node& TresureBoxRect() const { return parts.treasureBoxRect; }
  Node& AchievementRect() const { return parts.achievementRect; }
  Node& DungeonInformationButton() const { return parts.dungeonInformationButton; }

 private:
  void doAwake() override;
  void Start() override { Invalidate(); }
  static void OnBack();

  Parts parts;
  int dungeonIndex = 0;
  /// The latest tickets' flight, while it lasts.
  Handle<Node> ticketShower;
  Subject<> onEnter;
};

/// Load it after the quests, so that its badge sees them refreshed.
void BuildWorldScene(Node& scene);

}  // namespace Chainkeep
