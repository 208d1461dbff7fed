#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/node.h"

namespace Chainkeep::Tova {

/// A fixed number of copies of one template, handed out as nodes. A copy is free while it is inactive. The
/// pool never grows.
class SceneObjectPool : public Component {
 public:
  /// The copies are named `itemName` followed by their index.
  explicit SceneObjectPool(Template obj = {}, int poolSize = 10, std::string itemName = "Item")
      : obj(std::move(obj)), itemName(std::move(itemName)), poolSize(poolSize) {}

  void SetCreateObject(Template newObj) { obj = std::move(newObj); }
  /// Makes the copies; only the first call does anything.
  void CreatePool();

  /// Activates the first free copy; none if all are in use.
  Node* Birth();
  Node* BirthFromBack();
  /// Takes a copy back under the pool, where it stands, and deactivates it.
  void Kill(Node& item);
  void KillAll();

  /// Both visit every copy, free or in use.
  void ForEach(const std::function<void(Node&)>& action) const;
  void SelectFromBack(const std::function<void(Node&)>& action) const;

  bool createOnStart = false;

 private:
  void Start() override;

  Template obj;
  std::string itemName;
  int poolSize;
  std::vector<Handle<Node>> pool;
};

}  // namespace Chainkeep::Tova
