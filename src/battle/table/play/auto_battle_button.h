#pragma once

#include <array>

#include "platform/core/log.h"
#include "theme/buttons.h"

namespace Chainkeep {

/// Names the auto-play mode in force. What a click does is for the battle screen to say.
class AutoBattleButton final : public Component {
 public:
  explicit AutoBattleButton(ThemedButton& button) : button(button) {}

  const Stream<>& OnClick() const { return button.Clicked(); }

  void InvalidateView(int autoBattle) {
    constexpr std::array LABELS{"$$battle_auto_off", "$$battle_auto_on", "$$battle_auto_x2",
                                "$$battle_auto_x4"};
    if (autoBattle < 0 || autoBattle >= std::ssize(LABELS)) {
      return Log::Error("Illegal auto_battle : {}", autoBattle);
    }
    button.SetText(LABELS[autoBattle]);
    button.SetStyle(autoBattle > 0 ? EButton::gold : EButton::quiet);
  }

 private:
  ThemedButton& button;
};

}  // namespace Chainkeep
