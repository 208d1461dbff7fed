#pragma once

#include <string>

#include "platform/core/component.h"

namespace Chainkeep {

/// Logs in to a test account, which developers may share, and writes and reads its data. It talks to the
/// backend's client directly.
class BackendTestController final : public Component {
 public:
  /// `testAccount` is that account's credential.
  explicit BackendTestController(std::string testAccount) : testAccount(std::move(testAccount)) {}

  void InitialTest();
  void LoadTest() const;
  /// Logs in and uploads the save record, less the player's own credential.
  void SaveTest();
  /// Waits for a login, but not for ever.
  Task<> TryCreateUserData(std::string json);

  /// The account's public id; empty before the login.
  std::string id;

 private:
  void CreateUserDataTest(std::string json);

  std::string testAccount;
};

}  // namespace Chainkeep
