/*
 * Builds registered scenes under the world's root on demand and tracks each by a handle to its top
 * node.
 */
#include "platform/core/scenes.h"

#include "platform/core/timers.h"
#include "platform/core/world.h"

namespace Chainkeep {

// Registering a name again replaces the template but leaves a loaded scene in place.
void Scenes::Register(std::string name, Template build) { scenes[std::move(name)].build = std::move(build); }

std::vector<std::string> Scenes::Names() const {
  const auto names = std::views::keys(scenes);
  return {names.begin(), names.end()};
}

bool Scenes::IsLoaded(const std::string& name) const {
  const auto found = scenes.find(name);
  // A scene awaiting destruction counts as not loaded, so Load can already build its successor.
  return found != scenes.end() && found->second.root && !found->second.root->IsBeingDestroyed();
}

Node& Scenes::Load(const std::string& name) {
  if (!scenes.contains(name)) throw std::out_of_range("no scene is named " + name);
  Scene& scene = scenes.at(name);
  if (!IsLoaded(name)) {
    scene.root = World::Current().Root().Instantiate(name, scene.build, false);
    // Activated only once the handle is stored, so that hooks which ask for this scene find it.
    scene.root->SetActive(true);
  }
  return *scene.root;
}

Task<> Scenes::LoadAsync(std::string name) {
  co_await NextFrame();
  Load(name);
}

Task<> Scenes::UnloadAsync(std::string name) {
  if (IsLoaded(name)) scenes.at(name).root->Destroy();
  co_await NextFrame();
}

}  // namespace Chainkeep
