/*
 * Sets up, steps and tears down a world. The constructor makes it current and remembers the one
 * before, each step moves the clock and then emits the phases in enum order, and the destructor
 * restores the remembered world last, so worlds on a thread must end newest first.
 */
#include "platform/core/world.h"

#include <atomic>
#include <cassert>
#include <cmath>

#include <boost/core/demangle.hpp>

#include "platform/core/node.h"

namespace Chainkeep {
namespace {

thread_local World* current = nullptr;

}  // namespace

World::World(std::filesystem::path contentDir)
    : previous(std::exchange(current, this)),
      contentDir(std::move(contentDir)),
      root(std::make_unique<Node>("", nullptr)) {
  On(EPhase::destroy).Subscribe(*this, Node::RemoveDestroyed);
}

World::~World() {
  EndLifetime();
  root->EndLifetimes();
  root.reset();
  while (!services.empty()) {
    // Leaves the list and the slots before it dies at the end of this pass, so a lookup from its
    // destructor finds older services but not itself.
    const auto newest = std::move(services.back());
    services.pop_back();
    std::ranges::replace(slots, newest.get(), nullptr);
  }
  current = previous;
}

World& World::Current() {
  assert(current && "no World exists on this thread");
  return *current;
}

void World::Step() {
  ++clock.frame;
  clock.delta = Time::FIXED_STEP * clock.scale;
  clock.scaledTime += static_cast<double>(clock.delta);
  for (const auto& phase : phases) phase.Emit();
}

void World::Run(float seconds) {
  for (long frames = std::lround(seconds * Time::FRAMES_PER_SECOND); frames > 0; --frames) Step();
}

size_t World::NextSlot() {
  static std::atomic<size_t> next;
  return next++;
}

void World::ThrowMissing(const std::type_info& type) {
  throw std::logic_error(TypeName(type) + " was not provided");
}

// Storing again redirects the slot; the earlier service stays owned until teardown.
void World::Store(size_t slot, std::shared_ptr<void> service) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  slots[slot] = service.get();
  services.push_back(std::move(service));
}

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace Chainkeep
