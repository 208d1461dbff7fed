#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

class CaptureScreen;
class Dropdown;
class Image;
class Label;
class Slider;

/// The developers' screen over the running game. Outside a debug build it does not open, and its actions do
/// nothing. Only those that say so write the save record.
class DebugSceneManager final : public Tova::SingletonComponent<DebugSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Debug";
  /// The day offset at the end of its slider.
  static constexpr float MAX_DAYS = 100;

  struct Parts {
    Slider& debugDateSlider;
    Label& debugDateText;
    /// The type of every room of a new map: as designed, elite or boss.
    Dropdown& dropdown;
    Slider& virtualDungeonLevelDataSlider;
    Label& virtualDungeonText;
    CaptureScreen& captureScreen;
    Image& debugImage;
  };

  explicit DebugSceneManager(Parts parts) : parts(parts) {}

  void Enter();
  void Exit();

  void UpdateDebugDate();
  /// Has the tower's day turn over at its next check.
  void DebugEveryonesTowerUpdate();
  /// Deletes the save files and the preferences, and quits.
  void DeleteSaveData();
  void SaveBackUp();
  void LoadBackUp();

  // These three need a battle under way, and the last a run too.
  void LoseBattle() { EndBattle(true); }
  void WinBattle() { EndBattle(false); }
  /// Wins the battle as that of the run's last floor.
  void WinTower();
  void Muteki() {}
  /// Writes the rooms of the run in force to the log.
  void DumpStageInfos();

  void AllCardsFirstLevel();
  void AddDiamonds();
  void AddGolds();
  void AddNumTickets();
  /// Replaces the collection by that of a player who has cleared the dungeon, and saves.
  void MakePlayerDataFromVirtualNumGachaOfDungeon();
  void MakePlayerDataFromVirtualNumGachaOfDungeon(int dungeon);

  void DebugCapture();
  void DebugBlur();
  void DebugApplyImage();

 private:
  void Start() override;
  /// False if nothing was done.
  bool EndBattle(bool isPlayerLose);

  Parts parts;
};

/// Marks the unseen corner that opens the layer.
class DebugSecretButton final : public Component {};

/// The scene "DebugScene". Opened on its own, it starts the game behind itself.
void BuildDebugScene(Node& scene);

}  // namespace Chainkeep
