#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/frame_clock.h"
#include "platform/core/stream.h"

namespace Chainkeep {

class Node;

/// The parts of one frame, in order.
enum class EPhase {
  input,
  backend,
  start,
  update,
  watch,
  tweens,
  tasks,
  lateUpdate,
  layout,
  save,
  destroy,
  max
};

/// One running game: the scene tree, the frame clock and the services. It reads no clock, window or network
/// of its own accord, so the same inputs always give the same frames.
///
/// The newest world on a thread is the current one. All state lives here, which lets a test restart the game
/// by making another.
class World final : public Lifetime {
 public:
  struct FrameClock {
    int64_t frame = 0;
    double scaledTime = 0;
    float delta = Time::FIXED_STEP;
    float scale = 1;
  };

  explicit World(std::filesystem::path contentDir = {});
  /// Drops everything as a killed process would: no hook and no callback runs.
  ~World() override;

  static World& Current();

  /// Advances by one frame of Time::FIXED_STEP.
  void Step();
  /// Advances by as many frames as make up `seconds` of real time.
  void Run(float seconds);

  /// Emits once in every frame, at that point.
  const Stream<>& On(EPhase phase) const { return phases[static_cast<size_t>(phase)]; }
  Node& Root() { return *root; }
  FrameClock& Clock() { return clock; }
  /// The folder of rendered art, sound and baked tables.
  const std::filesystem::path& ContentDir() const { return contentDir; }

  /// This world's one T. Unless it was provided, its first use makes it: by `static T T::Load()` if there is
  /// one, else by its default constructor. A T that has neither must have been provided.
  template <class T>
  T& Service() {
    if (T* existing = FindService<T>()) return *existing;
    if constexpr (requires { T::Load(); }) {
      return Provide(std::shared_ptr<T>(new T(T::Load())));
    } else if constexpr (std::is_default_constructible_v<T>) {
      return Provide(std::make_shared<T>());
    } else {
      ThrowMissing(typeid(T));
    }
  }

  template <class T>
  T* FindService() const {
    const size_t slot = SlotOf<T>();
    return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
  }

  /// Sets the service that answers for T, usually an interface: `Provide<IHome>(std::make_shared<Home>())`.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& result = *service;
    Store(SlotOf<T>(), std::move(service));
    return result;
  }

 private:
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  static size_t NextSlot();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
  void Store(size_t slot, std::shared_ptr<void> service);

  World* previous;
  std::filesystem::path contentDir;
  FrameClock clock;
  std::array<Subject<>, static_cast<size_t>(EPhase::max)> phases;
  std::vector<void*> slots;
  std::vector<std::shared_ptr<void>> services;  // In order of creation; destroyed in reverse.
  std::unique_ptr<Node> root;
};

/// Shorthand for the current world's service.
template <class T>
T& Service() {
  return World::Current().Service<T>();
}

/// A type's name with its namespaces, for error lines.
std::string TypeName(const std::type_info& type);

}  // namespace Chainkeep
