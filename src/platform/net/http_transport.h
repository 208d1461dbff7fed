#pragma once

#include <map>
#include <memory>

#include "platform/net/transport.h"

namespace Chainkeep {

/// Reaches a shared backend over HTTP or HTTPS. Certificates are checked and redirects are not followed, so
/// a token goes to the named server only. A change, which carries an idempotency key, goes on a connection of
/// its own, so that libcurl never sends it a second time.
class HttpTransport final : public ITransport {
 public:
  struct Options {
    std::string url;  ///< The backend's root, such as "https://example.org/chainkeep".
    std::chrono::milliseconds timeLimit = TIME_LIMIT;
    /// Makes Poll wait for every open request: for runs whose frames do not keep to the wall clock.
    bool lockstep = false;
  };

  explicit HttpTransport(Options options);
  ~HttpTransport() override;

  void Send(RequestId id, HttpRequest request) override;
  std::vector<Answer> Poll() override;

 private:
  class Transfer;

  Options options;
  std::unique_ptr<void, void (*)(void*)> multi;
  std::map<void*, std::unique_ptr<Transfer>> transfers;  ///< By their libcurl handle.
};

}  // namespace Chainkeep
