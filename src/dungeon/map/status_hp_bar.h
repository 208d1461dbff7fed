#pragma once

#include <array>

#include "data/runs/leader_status.h"
#include "theme/widget.h"

namespace Chainkeep {

class FillBar;

/// A bar of hit points with their number on it.
class StatusHpBar final : public Component {
 public:
  StatusHpBar(FillBar& progressBar, Label& hpText) : progressBar(progressBar), hpText(hpText) {}

  void SetValue(float hp, float maxHp);

 private:
  FillBar& progressBar;
  Label& hpText;
};

/// How the player stands between battles: the bars of the fortress and of its two cannons.
class StageSelectCurrentPosition final : public Component {
 public:
  StageSelectCurrentPosition(StatusHpBar& playerHP, std::array<StatusHpBar*, 2> cannonHP)
      : playerHP(playerHP), cannonHP(cannonHP) {}

  void UpdateHPBar(const LeaderStatus& status);

 private:
  StatusHpBar& playerHP;
  std::array<StatusHpBar*, 2> cannonHP;
};

/// The three bars, 440 x 100. As on the battlefield, cannon 0 is the right one.
Widget<StageSelectCurrentPosition> AddHpBars(Node& parent);

}  // namespace Chainkeep
