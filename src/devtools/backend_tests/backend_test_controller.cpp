/*
 * Logs in to the test account through GameBackendClient, and writes and reads a few texts under
 * it. SaveTest runs the whole path: it starts the login, spawns a task that polls until the client
 * is logged in, uploads, and on success reads the data back. LoadTest asks by the id that the
 * login's callback stores, so that callback has to come first.
 */
#include "devtools/backend_tests/backend_test_controller.h"

#include "data/save/record_codec.h"
#include "data/save/save_data.h"
#include "platform/core/timers.h"
#include "platform/net/game_backend_client.h"

namespace Chainkeep {
namespace {

// 1000 waits of 0.01 seconds make about 10 seconds before the task gives up.
constexpr int MAX_LOGIN_WAITS = 1000;
constexpr float LOGIN_WAIT_SECONDS = 0.01f;

GameBackendClient& Client() { return Service<GameBackendClient>(); }

// Keeps the pointer and not a copy of the text, so a headline must outlive the request, as a
// string literal does.
OnBackendError Reporting(const char* headline) {
  return [headline](const BackendError& error) {
    Log::Error("{}", headline);
    Log::Error("{}", error.Report());
  };
}

void LogAncestor(const TextsByKey& data) {
  Log::Info("Got user data:");
  const auto ancestor = data.find("Ancestor");
  Log::Info("{}", ancestor == data.end() ? "No Ancestor" : "Ancestor: " + ancestor->second);
}

}  // namespace

void BackendTestController::InitialTest() {
  const auto loggedIn = [self = Handle(*this)](const LoginResult& result) {
    Log::Info("{}", result.ToJson());
    if (self) self->id = result.playerId;
    Log::Info("{}", result.playerId);
  };
  Client().LogIn(testAccount, true, loggedIn,
                 [](const BackendError& error) { Log::Error("Error\n{}", error.message); });
}

void BackendTestController::LoadTest() const {
  Log::Info("load");
  Client().GetPlayerData(id, {}, LogAncestor, Reporting("Got error retrieving user data:"));
}

void BackendTestController::SaveTest() {
  Log::Info("Save test started");
  // A copy, so clearing the guid leaves the player's own record as it is. Without the clearing,
  // the player's credential would be uploaded to an account that others may use.
  SaveMainData record = SaveData::Data();
  record.backedUp.guid.clear();
  InitialTest();
  Spawn(*this, TryCreateUserData(EncodeSave(record)));
  Log::Info("Save test sent");
}

Task<> BackendTestController::TryCreateUserData(std::string json) {
  for (int waits = 0; waits < MAX_LOGIN_WAITS; ++waits) {
    // Tested before the wait, so a client that is already logged in uploads without delay.
    if (Client().IsLoggedIn()) co_return CreateUserDataTest(std::move(json));
    co_await DelayReal(LOGIN_WAIT_SECONDS);
  }
  Log::Error("failed to log in.");
}

void BackendTestController::CreateUserDataTest(std::string json) {
  const auto updated = [self = Handle(*this)] {
    Log::Info("Successfully updated user data");
    if (self) self->LoadTest();
  };
  Client().UpdatePlayerData({{"Ancestor", "Whiskers"}, {"Successor", "Mittens"}, {"data", std::move(json)}},
                            EDataPermission::ownerOnly, updated, Reporting("Got error writing user data:"));
}

}  // namespace Chainkeep
