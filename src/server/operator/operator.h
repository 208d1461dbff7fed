#pragma once

#include "server/service/backend_service.h"

namespace Chainkeep::Server {

struct Notice {
  std::string id;  ///< Players' read marks and gift receipts go by this.
  std::string title;
  std::string body;
  std::string picture;  ///< The bytes of a PNG file, or empty.
  int golds = 0;
  int diamonds = 0;
};

/// What the person who runs a backend can do to it, and no request can. Each change is made whole or not at
/// all, also while a server is using the same database. A mistake throws with the reason.
class Operator {
 public:
  explicit Operator(BackendService& service) : service(service), db(service.Db()) {}

  void SetTitleData(std::string_view key, std::string_view value);
  /// Replaces the notice of the same id, which keeps its date.
  void PostNotice(const Notice& notice);
  void RemoveNotice(std::string_view id);
  /// An item with `contents`, which are catalog ids and may repeat, is a container.
  void DefineItem(std::string_view id, std::string_view displayName,
                  std::span<const std::string> contents = {});
  /// Returns the instance's id.
  std::string GrantItem(std::string_view playerId, std::string_view itemId, int uses = 1);
  /// The title data, notices and catalog, one to a line.
  std::string Describe();

 private:
  void RequireItem(std::string_view id);

  BackendService& service;
  Database& db;
};

}  // namespace Chainkeep::Server
