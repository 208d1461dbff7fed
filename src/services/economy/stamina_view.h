#pragma once

#include "platform/core/node.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class FillBar;
class Label;

/// The stamina gauge. It follows the StaminaSystem by itself, and swells with each change.
class StaminaView final : public Component {
 public:
  StaminaView(FillBar& progressBar, Label& valueText) : progressBar(progressBar), valueText(valueText) {}

  void OnChangeStamina(int value);
  void PunchAnimation();

  float expandScale = 1.1f;
  float scaleDuration = 0.3f;

 private:
  void Start() override;

  FillBar& progressBar;
  Label& valueText;
  Tween punch;
};

/// A gauge with its icon, at the middle of the parent.
StaminaView& AddStaminaView(Node& parent, Vec2 size = {220, 44});

}  // namespace Chainkeep
