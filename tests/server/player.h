#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "platform/core/world.h"
#include "platform/net/data_store_client.h"
#include "platform/net/game_backend_client.h"

namespace Chainkeep::Server {

template <class T>
struct Outcome {
  T value{};
  std::string error;  ///< The error's code; empty after a success.

  const T& operator*() const {
    EXPECT_EQ(error, "");
    return value;
  }
  const T* operator->() const { return &**this; }
};

/// One device: a world with its clients, whose calls are made to look blocking.
class Player {
 public:
  explicit Player(std::unique_ptr<ITransport> transport) { connection.Connect(std::move(transport)); }

  /// Calls a client's method with `arguments` and both callbacks, and steps until exactly one has run.
  template <class T = bool, class Client, class... Parameters>
  Outcome<T> Call(void (Client::*method)(Parameters...), const auto&... arguments) {
    Outcome<T> outcome;
    int callbacks = 0;
    const auto onResult = [&](const auto&... result) { ++callbacks, ((outcome.value = result), ...); };
    const auto onError = [&](const BackendError& error) { ++callbacks, outcome.error = error.code; };
    (std::get<Client&>(std::tie(game, store)).*method)(arguments..., onResult, onError);
    EXPECT_EQ(callbacks, 0) << "a callback ran inside the call";
    Settle();
    EXPECT_EQ(callbacks, 1);
    return outcome;
  }

  /// Returns the player's id.
  std::string LogIn(const std::string& customId) {
    return Call<LoginResult>(&GameBackendClient::LogIn, customId, true)->playerId;
  }

  void Settle() {
    for (; !connection.IsIdle(); std::this_thread::yield()) world.Step();
  }

  World world;
  BackendConnection& connection = world.Service<BackendConnection>();
  GameBackendClient& game = world.Service<GameBackendClient>();
  DataStoreClient& store = world.Service<DataStoreClient>();
};

}  // namespace Chainkeep::Server
