#pragma once

#include <vector>

#include "platform/tween/tween.h"
#include "theme/widget.h"

namespace Chainkeep {

class FillBar;
class ManaGauge;

/// One side's mana: a bar that creeps up, a bright cell for each whole unit, and their number.
class ChantBar final : public Component {
 public:
  ChantBar(const ManaGauge& gauge, FillBar& progressBar, std::vector<Handle<Node>> barUnits,
           Label& numberText)
      : gauge(gauge), progressBar(progressBar), barUnits(std::move(barUnits)), numberText(numberText) {}

  void StartBarBlink();
  void StopBarBlink();

 private:
  void Awake() override;
  void ShowUnits(int count);

  const ManaGauge& gauge;
  FillBar& progressBar;
  std::vector<Handle<Node>> barUnits;
  Label& numberText;
  Tween blink, pop;
  int shownUnits = 0;
};

/// 680 x 64.
Widget<ChantBar> AddChantBar(Node& parent, std::string name, const ManaGauge& gauge);

}  // namespace Chainkeep
