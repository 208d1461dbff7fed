#pragma once

#include <string>

#include "platform/net/transport.h"

namespace Chainkeep::Server {

inline HttpRequest LoginRequest(const std::string& customId = "alice-secret") {
  return {.path = "/v1/login", .body = R"({"createAccount":true,"customId":")" + customId + "\"}"};
}

/// A text member of an answer. Throws if there is none.
inline std::string MemberOf(const HttpResponse& response, const std::string& name) {
  const std::string rest =
      response.body.substr(response.body.find('"' + name + "\":\"")).substr(name.size() + 4);
  return rest.substr(0, rest.find('"'));
}

inline std::string TokenOf(const HttpResponse& login) { return MemberOf(login, "token"); }

}  // namespace Chainkeep::Server
