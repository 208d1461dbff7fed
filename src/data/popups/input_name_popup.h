#pragma once

#include <string>
#include <string_view>

#include "platform/core/node.h"

namespace Chainkeep {

class Button;
class PopUpWindow;
class TextField;

/// The window in which the player chooses the name that others see in the daily tower.
class InputNamePopup final : public Component {
 public:
  /// In characters.
  static constexpr size_t MAX_LENGTH = 12;

  /// A fresh window, covering `parent`, to be shown once.
  static InputNamePopup& Create(Node& parent);
  /// Spaces aside, it is not empty and holds no banned word.
  static bool IsValidName(std::string_view name);

  InputNamePopup(PopUpWindow& popUpWindow, TextField& inputField, Button& submitButton)
      : popUpWindow(popUpWindow), inputField(inputField), submitButton(submitButton) {}

  void Show();
  /// Saves the name and closes the window.
  void Submit();
  const Stream<>& ObserbableOnSubmit() const { return onSubmit; }

 private:
  void Awake() override;
  void Consider(const std::string& name);

  PopUpWindow& popUpWindow;
  TextField& inputField;
  Button& submitButton;
  std::string inputName;
  Subject<> onSubmit;
};

}  // namespace Chainkeep
