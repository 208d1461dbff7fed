/*
 * Files each answer under the frame in which it falls due; Poll moves the clock on by a frame and
 * hands over what is due.
 */
#include "server/embedded/stepped_transport.h"

namespace Chainkeep::Server {

void SteppedTransport::Send(RequestId id, HttpRequest request) {
  switch (FaultFor(request.path)) {
    case EFault::none:
      due.emplace(frame + DELAY_FRAMES, Answer{id, service.Handle(request)});
      break;
    // The service acts at once and its answer is dropped, so a change stands although the sender
    // sees a failure.
    case EFault::lost:
      service.Handle(request);
      [[fallthrough]];
    case EFault::unreachable:
      due.emplace(frame + DELAY_FRAMES, Answer{id, {HttpResponse::NO_ANSWER, "Couldn't connect to server"}});
      break;
    case EFault::silent:
      due.emplace(frame + TIME_LIMIT_FRAMES, Answer{id, HttpResponse::TimedOut()});
      break;
  }
}

std::vector<ITransport::Answer> SteppedTransport::Poll() {
  ++frame;
  std::vector<Answer> answers;
  // A request sent in frame 5 is due in 7, so the second Poll after it returns the answer.
  while (!due.empty() && due.begin()->first <= frame)
    answers.push_back(std::move(due.extract(due.begin()).mapped()));
  return answers;
}

SteppedTransport::EFault SteppedTransport::FaultFor(std::string_view path) const {
  EFault found = EFault::none;
  // The map is sorted and a prefix sorts before whatever extends it, so the last match is the
  // longest.
  for (const auto& [prefix, fault] : faults) {
    if (path.starts_with(prefix)) found = fault;
  }
  return found;
}

}  // namespace Chainkeep::Server
