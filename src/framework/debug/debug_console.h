#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace Chainkeep::Tova {

/// A box of short-lived lines over the game, in debug builds.
class DebugConsole final : public SingletonComponent<DebugConsole> {
 public:
  static constexpr int cLifeTime = 180;

  /// Shows the line for that many frames. Writing a line that is showing renews it and moves it to the end.
  void Write(std::string line, int lifeTime = cLifeTime);
  void Dump() {}
  const std::string& GetText() const { return text; }

  bool show = true;
  /// In pixels from the top left.
  Rect box{{5, 5}, {200, 100}};

 private:
  struct DebugConsoleItem {
    std::string line;
    int life;
  };

  void doAwake() override;
  void Update() override;
  bool IsShown() const;

  std::vector<DebugConsoleItem> items;  // Oldest first.
  std::string text;
};

}  // namespace Chainkeep::Tova
