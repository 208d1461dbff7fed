#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/node.h"

namespace Chainkeep {

/// The world's named scenes. A scene is a template; loading it adds one child of that name to the root,
/// beside the scenes already loaded.
class Scenes {
 public:
  void Register(std::string name, Template build);
  /// In alphabetical order.
  std::vector<std::string> Names() const;

  bool IsLoaded(const std::string& name) const;
  /// Loads at once, unless it is loaded. Throws for a name that was never registered.
  Node& Load(const std::string& name);
  /// Loads on the next frame.
  Task<> LoadAsync(std::string name);
  /// Destroys the scene's objects, if it is loaded, and resolves once they are gone.
  Task<> UnloadAsync(std::string name);

 private:
  struct Scene {
    Template build;
    Handle<Node> root;
  };

  std::map<std::string, Scene> scenes;
};

}  // namespace Chainkeep
