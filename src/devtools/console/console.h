#pragma once

#include <functional>
#include <string>

#include "theme/kit.h"

namespace Chainkeep {

/// The screen of a scene that reports to the log: a title, its controls, and below them the log itself.
class Console {
 public:
  Console(Node& scene, std::string_view title);

  /// Loads the save record and logs in with it, creating the account. Until that has succeeded the controls
  /// stay inactive, and with them the components that were added.
  Console& LogInFirst();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return controls.Add<T>(std::forward<Args>(args)...);
  }
  /// Buttons stand two to a row.
  void AddAction(std::string name, std::string_view caption, std::function<void()> action);
  TextField& AddField(std::string name, std::string_view placeholder);
  Label& AddStatus(std::string name);

 private:
  Node& controls;
  /// The row that has room for another button.
  Node* openRow = nullptr;
};

}  // namespace Chainkeep
