/*
 * Ends activities together with their owner and makes handles to that owner read as absent. Owners
 * hold activities weakly, so binding one does not keep it in memory.
 */
#include "platform/core/lifetime.h"

#include <utility>

#include "platform/core/log.h"

namespace Chainkeep {

bool Subscription::IsActive() const {
  const auto running = activity.lock();
  return running && !running->IsEnded();
}

void Subscription::Dispose() const {
  if (const auto running = activity.lock()) running->End();
}

void Lifetime::Renew() {
  // Handles go absent before the activities end, so code run by their ending already sees the
  // owner as gone.
  if (alive) *std::exchange(alive, nullptr) = false;
  // The list is moved out first, as ending an activity may bind a new one, which would otherwise
  // disturb the loop.
  for (auto& activity : std::exchange(bound, {})) Subscription(std::move(activity)).Dispose();
}

void Lifetime::EndLifetime() {
  // Set before Renew(), so that anything bound during the clean-up ends at once.
  ended = true;
  Renew();
}

void Lifetime::Bind(const std::shared_ptr<Activity>& activity) {
  if (ended) return activity->End();
  // Sweeping only when full keeps a long-lived owner's list short at a constant cost per binding.
  if (bound.size() == bound.capacity()) {
    std::erase_if(bound, [](const auto& entry) { return !Subscription(entry).IsActive(); });
    // With 8 entries of which 6 still run, this makes room for 12.
    bound.reserve(2 * bound.size());
  }
  bound.push_back(activity);
}

std::vector<std::shared_ptr<Activity>> Lifetime::Activities() const {
  std::vector<std::shared_ptr<Activity>> running;
  for (const auto& entry : bound) {
    if (auto activity = entry.lock(); activity && !activity->IsEnded()) {
      running.push_back(std::move(activity));
    }
  }
  return running;
}

const std::shared_ptr<bool>& Lifetime::AliveFlag() const {
  // A flag first asked for after the end starts as false, so such a handle is absent from the
  // beginning.
  if (!alive) alive = std::make_shared<bool>(!ended);
  return alive;
}

void LogFailure(const Handle<Lifetime>& owner, const std::exception_ptr& error) {
  std::string where = owner ? owner->Describe() : "";
  if (!where.empty()) where += ": ";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Log::Error("{}{}", where, exception.what());
  } catch (...) {
    Log::Error("{}unknown exception", where);
  }
}

}  // namespace Chainkeep
