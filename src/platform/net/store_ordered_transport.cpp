/*
 * Delays changes, and on request answers, until the background store has caught up with them. Send
 * queues a change with the number of the last store asked for, and Poll moves both queues on and
 * hands out what is ready. Each queue is worked off from the front, so one waiting entry holds
 * back those behind it.
 */
#include "platform/net/store_ordered_transport.h"

namespace Chainkeep {

StoreOrderedTransport::StoreOrderedTransport(std::unique_ptr<ITransport> inner,
                                             std::shared_ptr<IBackgroundStore> store, Options options)
    : inner(std::move(inner)), store(std::move(store)), options(std::move(options)) {}

void StoreOrderedTransport::Send(RequestId id, HttpRequest request) {
  if (request.idempotencyKey.empty()) return SendNow(id, std::move(request));
  // With 5 stores asked for and 5 completed, a change leaves within this call if none is queued
  // before it; with 4 completed it waits for a later call.
  outgoing.push_back({id, std::move(request), store->Progress().asked, options.now()});
  SendWhatIsStored();
}

std::vector<ITransport::Answer> StoreOrderedTransport::Poll() {
  SendWhatIsStored();
  for (Answer& answer : inner->Poll()) {
    const auto found = sent.find(answer.id);
    // Only SendNow with `storesAnswers` makes an entry, so without that option answers pass
    // straight through.
    if (found == sent.end()) {
      ready.push_back(std::move(answer));
      continue;
    }
    const auto [number, isChange] = found->second;
    sent.erase(found);
    incoming.push_back({std::move(answer), number, isChange, options.now()});
  }
  ReceiveWhatIsStored();
  return std::exchange(ready, {});
}

StoreOrderedTransport::EWait StoreOrderedTransport::WaitFor(const StoreProgress& progress,
                                                            std::uint64_t number,
                                                            Clock::time_point since) const {
  // Completion is tested first: with 7 stored and 9 refused, number 7 is stored and 8 refused, and
  // a completed store counts even after the time limit.
  if (progress.stored >= number) return EWait::stored;
  if (progress.refused >= number) return EWait::refused;
  if (options.now() - since >= options.timeLimit) return EWait::timedOut;
  return EWait::waiting;
}

void StoreOrderedTransport::SendNow(RequestId id, HttpRequest request) {
  // Must be read before the request is moved from.
  const bool isChange = !request.idempotencyKey.empty();
  inner->Send(id, std::move(request));
  if (options.storesAnswers) sent[id] = {store->Store(), isChange};
}

void StoreOrderedTransport::SendWhatIsStored() {
  while (!outgoing.empty()) {
    Outgoing& next = outgoing.front();
    // Read anew for each entry, since SendNow may just have asked for another store.
    const StoreProgress progress = store->Progress();
    switch (WaitFor(progress, next.store, next.since)) {
      case EWait::waiting:
        return;
      case EWait::stored:
        SendNow(next.id, std::move(next.request));
        break;
      case EWait::refused:
        ready.push_back({next.id, {HttpResponse::NO_ANSWER, progress.reason}});
        break;
      case EWait::timedOut:
        ready.push_back({next.id, HttpResponse::TimedOut()});
        break;
    }
    outgoing.pop_front();
  }
}

void StoreOrderedTransport::ReceiveWhatIsStored() {
  while (!incoming.empty()) {
    Incoming& next = incoming.front();
    const StoreProgress progress = store->Progress();
    switch (WaitFor(progress, next.store, next.since)) {
      case EWait::waiting:
        return;
      case EWait::stored:
        ready.push_back(std::move(next.answer));
        break;
      case EWait::refused:
        if (next.isChange) next.answer.response = {HttpResponse::NO_ANSWER, progress.reason};
        ready.push_back(std::move(next.answer));
        break;
      case EWait::timedOut:
        next.answer.response = HttpResponse::TimedOut();
        ready.push_back(std::move(next.answer));
        break;
    }
    incoming.pop_front();
  }
}

}  // namespace Chainkeep
