/*
 * Fills the pool up to its size and hands copies out by their active flag. That flag is the only
 * record of what is free, so a copy that is deactivated without Kill can be handed out again too.
 */
#include "framework/pools/scene_object_pool.h"

namespace Chainkeep::Tova {
namespace {

Node* ActivateFirstFree(const auto& items) {
  for (const Handle<Node>& item : items) {
    if (item->IsActive()) continue;
    item->SetActive(true);
    return item.Get();
  }
  return nullptr;
}

}  // namespace

void SceneObjectPool::Start() {
  if (createOnStart) CreatePool();
}

void SceneObjectPool::CreatePool() {
  // Counts from the present size: with 10 wanted and 10 made, another call adds none. The names
  // run from index 0 to 9.
  while (std::ssize(pool) < poolSize) {
    pool.emplace_back(GetNode().Instantiate(itemName + std::to_string(pool.size()), obj, false));
  }
}

Node* SceneObjectPool::Birth() { return ActivateFirstFree(pool); }

Node* SceneObjectPool::BirthFromBack() { return ActivateFirstFree(pool | std::views::reverse); }

void SceneObjectPool::Kill(Node& item) {
  item.SetParent(GetNode());
  item.SetActive(false);
}

void SceneObjectPool::KillAll() {
  ForEach([this](Node& item) { Kill(item); });
}

void SceneObjectPool::ForEach(const std::function<void(Node&)>& action) const {
  for (const auto& item : pool) action(*item);
}

void SceneObjectPool::SelectFromBack(const std::function<void(Node&)>& action) const {
  for (const auto& item : pool | std::views::reverse) action(*item);
}

}  // namespace Chainkeep::Tova
