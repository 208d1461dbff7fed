#pragma once

#include <vector>

#include "dungeon/milestones/dungeon_achievement_views.h"
#include "framework/core/singleton.h"

namespace Chainkeep::DungeonAchievementScene {

/// The milestone screen: a row of the last two taken and the next few, with the next one in the middle, where
/// its reward is taken.
class DungeonAchievementSceneManager final : public Tova::SingletonComponent<DungeonAchievementSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "DungeonAchievement";
  /// Between two cards of the row.
  static constexpr float SCROLL_DISTANCE = 272;

  struct Parts {
    /// From the left; at least three.
    std::vector<DungeonAchievementInfo*> achievementInfos;
    Label& achievementDetailText;
    DungeonAchievementRewards& achievementRewards;
    Node& receiveButton;
    Label& cantReceivedText;
    /// The pop-up of what was just taken, and its window.
    Node &receivedPanel, &receivedWindow;
    DungeonAchievementRewards& receiveAchievementRewards;
  };

  explicit DungeonAchievementSceneManager(Parts parts) : parts(std::move(parts)) {}

  void Enter();
  void Exit();
  void OnClickReceive();
  void CloseReceiving();

 private:
  void UpdateAchievements();
  void UpdateRows();
  void UpdateReceiveButton();
  void SlideNextAchievement();

  Parts parts;
};

void BuildDungeonAchievementScene(Node& scene);

}  // namespace Chainkeep::DungeonAchievementScene
