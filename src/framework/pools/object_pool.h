#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/node.h"

namespace Chainkeep::Tova {

/// Copies of one template, kept as children and handed out as their component T. A copy is free while its
/// node is inactive.
template <class T>
class ObjectPool : public Component {
 public:
  explicit ObjectPool(Template templateObject, int poolSize = 10, std::string itemName = "Item")
      : templateObject(std::move(templateObject)), itemName(std::move(itemName)), poolSize(poolSize) {}

  /// Adds `poolSize` free copies, at every call.
  void CreatePool() {
    for (int i = 0; i < poolSize; ++i) AddPool();
  }

  /// One more copy, still inactive.
  T& AddPool() {
    const Node& copy = GetNode().Instantiate(itemName + std::to_string(pool.size()), templateObject, false);
    return *pool.emplace_back(copy.Require<T>());
  }

  /// Activates the first free copy. Warns and gives none if all are in use.
  virtual T* Birth() {
    const auto free =
        std::ranges::find_if(pool, [](const auto& item) { return !item->GetNode().IsActive(); });
    if (free == pool.end()) {
      Log::Warning("PoolSize Over in {}", GetNode().Name());
      return nullptr;
    }
    T* item = free->Get();
    item->GetNode().SetActive(true);
    return item;
  }

  virtual void Kill(T& item) { item.GetNode().SetActive(false); }

  void KillAll() {
    ForEach([this](T& item) { Kill(item); });
  }

  /// Visits every copy, free or in use, in the order they were made.
  template <class Action>
  void ForEach(Action action) const {
    for (const auto& item : pool) action(*item);
  }

 private:
  Template templateObject;
  std::string itemName;
  int poolSize;
  std::vector<Handle<T>> pool;
};

}  // namespace Chainkeep::Tova
