#pragma once

#include <atomic>

#include "battle/screen/battle_scene_manager.h"
#include "platform/core/log.h"

namespace Chainkeep {

/// What both simulators do with the battle screen, which they borrow with no run behind it.
class BattleSimulator {
 public:
  explicit BattleSimulator(BattleSceneManager& screen) : screen(screen) {}

  void Clear() { screen.Clear(); }
  void DisposeBattle() { screen.StopBattle(); }
  ChantField& GetChantField() { return screen.GetChantField(); }
  ComboManager& GetComboManager() { return screen.GetComboManager(); }
  BattleLeader& GetPlayerLeader() { return screen.GetPlayerLeader(); }
  BattleFighterManager& GetBattleFighterManager() { return screen.GetBattleFighterManager(); }

 protected:
  /// Readies the texts and silences the sound. An unattended run also does without the fighters' looks.
  void PrepareStage();
  /// Prepares the battle, with the front side's deck in the pile.
  void ResetStage(BattleSetup setup);

  BattleSceneManager& screen;
  Battle& battle = screen.GetBattle();
};

/// Ends an unattended run at its first error line, as a failure: its figures could not be trusted, and it
/// might never finish.
class QuitOnError final : public Component {
 public:
  void LateUpdate() override;

 private:
  std::atomic<bool> hasSeenError = false;
  Log::Capture capture{[this](ELogLevel level, std::string_view) {
    if (level == ELogLevel::error) hasSeenError = true;
    return false;
  }};
};

}  // namespace Chainkeep
