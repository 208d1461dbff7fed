#pragma once

#include <string>

#include "platform/core/node.h"

// Both checkers search every object of the world, active or not, apart from those below their own node, and
// list what they find in the log.
namespace Chainkeep {

/// Finds the texts that contain a string.
class TextChecker final : public Component {
 public:
  void Check() const;

  std::string checkText;
};

/// Finds the sprites and images that show the picture of a name.
class UsedSpriteChecker final : public Component {
 public:
  void Check() const;

  std::string checkName;
};

/// The scene "Checkers", which starts the game behind itself so as to have every screen to search.
void BuildCheckers(Node& scene);

}  // namespace Chainkeep
