#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/net/transport.h"
#include "platform/storage/background_store.h"

namespace Chainkeep {

/// Keeps the backend behind the player's files where those are stored in the background. A change (a request
/// with an idempotency key) goes out only once every store asked for before it has completed, so that the
/// backend never acts on it while the record written just before it could still be lost, as the note of a
/// spend could be before the backend takes the diamonds. With `storesAnswers`, for a backend whose database
/// lies in the same folder, every request is followed by a store, and its answer comes in only once that
/// store has completed, as the desktop's backend answers after its commit is on disk.
///
/// A change whose store is refused is never sent and a change's answer whose store is refused is dropped:
/// either becomes NO_ANSWER with the store's reason, as a failed durable write fails what it was for on the
/// desktop. A read's answer comes in once its store has either completed or been refused. Whatever waits
/// longer than the time limit is answered as timed out.
class StoreOrderedTransport final : public ITransport {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    bool storesAnswers = false;
    std::chrono::milliseconds timeLimit = TIME_LIMIT;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
  };

  StoreOrderedTransport(std::unique_ptr<ITransport> inner, std::shared_ptr<IBackgroundStore> store,
                        Options options);
  StoreOrderedTransport(std::unique_ptr<ITransport> inner, std::shared_ptr<IBackgroundStore> store)
      : StoreOrderedTransport(std::move(inner), std::move(store), Options{}) {}

  void Send(RequestId id, HttpRequest request) override;
  std::vector<Answer> Poll() override;

 private:
  enum class EWait { stored, refused, timedOut, waiting };

  struct Outgoing {
    RequestId id;
    HttpRequest request;
    std::uint64_t store;  ///< The last store asked for before it.
    Clock::time_point since;
  };
  struct Incoming {
    Answer answer;
    std::uint64_t store;  ///< The store asked for after its request.
    bool isChange;
    Clock::time_point since;
  };

  EWait WaitFor(const StoreProgress& progress, std::uint64_t number, Clock::time_point since) const;
  void SendNow(RequestId id, HttpRequest request);
  void SendWhatIsStored();
  void ReceiveWhatIsStored();

  std::unique_ptr<ITransport> inner;
  std::shared_ptr<IBackgroundStore> store;
  Options options;
  std::deque<Outgoing> outgoing;  ///< In the order sent: no change overtakes another.
  std::deque<Incoming> incoming;  ///< In the order answered.
  std::map<RequestId, std::pair<std::uint64_t, bool>> sent;  ///< With `storesAnswers`: store, change.
  std::vector<Answer> ready;
};

}  // namespace Chainkeep
