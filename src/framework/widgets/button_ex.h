#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/button.h"

namespace Chainkeep::Tova {

/// A button whose labels and icons sink and turn grey while it is pressed or disabled.
class ButtonEx : public Button {
 public:
  /// `seName` is played at each press, unless it is empty.
  explicit ButtonEx(const std::vector<Node*>& contentNodes, std::string seName = {});

 protected:
  void DoStateTransition(ESelectionState newState, bool instant) override;
  void setDisableColor() { Show(true); }

 private:
  struct MyButtonContent {
    struct Defaults {
      float y;
      Color color;
    };

    Handle<Node> node;
    std::optional<Defaults> defaults;  // Remembered at the first transition.
  };

  void Show(bool sunk);

  std::vector<MyButtonContent> contents;
  std::string seName;
};

}  // namespace Chainkeep::Tova
