#pragma once

#include <map>

#include "server/service/backend_service.h"

namespace Chainkeep::Server {

/// The backend inside the game's process, for headless runs and tests: it has no thread and counts time in
/// frames, so that every run sees each answer in the same frame. It can be told to misbehave.
class SteppedTransport final : public ITransport {
 public:
  enum class EFault {
    none,
    unreachable,  ///< The request fails after the usual delay.
    silent,       ///< Nothing comes back, until the time limit ends the wait.
    lost,         ///< The service acts on the request, but the answer is lost: it fails as unreachable does.
  };

  static constexpr int DELAY_FRAMES = 2;
  static constexpr int TIME_LIMIT_FRAMES = TIME_LIMIT.count() * 30;

  explicit SteppedTransport(ServiceOptions options = {}) : service(std::move(options)) {}

  void Send(RequestId id, HttpRequest request) override;
  std::vector<Answer> Poll() override;

  /// Holds from now on for requests whose path begins so ("" for all); the longest match counts. A request
  /// with a fault but `lost` never reaches the service.
  void SetFault(std::string pathPrefix, EFault fault) { faults[std::move(pathPrefix)] = fault; }
  /// For an Operator to work on.
  BackendService& Backend() { return service; }

 private:
  EFault FaultFor(std::string_view path) const;

  BackendService service;
  std::map<std::string, EFault> faults;
  std::multimap<std::int64_t, Answer> due;  ///< By frame.
  std::int64_t frame = 0;
};

}  // namespace Chainkeep::Server
