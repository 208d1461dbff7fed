#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/lifetime.h"

namespace Chainkeep {

/// The world's components of one kind, for finding them without a walk through the tree; a world service.
template <class T>
class Registry {
 public:
  /// Adding one twice changes nothing.
  void Add(T& component) {
    std::erase(members, nullptr);
    if (std::ranges::count(members, &component, &Handle<T>::Get) == 0) members.emplace_back(component);
  }

  /// In the order in which they were added.
  std::vector<T*> Live() const {
    std::vector<T*> live;
    for (const Handle<T>& member : members) {
      if (member && member->IsLive()) live.push_back(member.Get());
    }
    return live;
  }

 private:
  std::vector<Handle<T>> members;
};

}  // namespace Chainkeep
