#pragma once

#include <functional>
#include <random>
#include <span>

#include "platform/net/transport.h"
#include "server/store/database.h"

namespace Chainkeep::Server {

struct ServiceOptions {
  /// An SQLite file, or a PostgreSQL connection string (see Database::Open). Empty keeps everything in
  /// memory.
  std::filesystem::path databaseFile;
  /// Lets players add currency and own any number of objects.
  bool developer = false;
  /// Called on the thread that runs the service. Empty means the system clock.
  std::function<UtcTime()> clock;
  /// Makes player, item and object ids repeatable, for seeded runs. Tokens and salts stay random.
  std::optional<std::uint64_t> idSeed;
  /// Moves a damaged database aside and begins a new one, for when there is no operator to restore it.
  bool replaceDamaged = false;
};

/// A password's hash that a request needs, with the salt to make it with: a new one, or that of the stored
/// hash.
struct PasswordWork {
  std::string password;
  std::string salt;
};

/// The backend itself: turns a request into an answer and a change to its database, and knows nothing of
/// sockets, threads or frames. For one thread at a time. docs/backend.md has the protocol.
class BackendService {
 public:
  explicit BackendService(ServiceOptions options);

  /// Never throws, whatever the request holds. Unless the status is OK, nothing has changed.
  HttpResponse Handle(const HttpRequest& request);
  /// As Handle for each request in turn, with one disk sync for all of them. `passwordHashes`, if given,
  /// holds for each request the hash that its PasswordWork made, or nothing; without one, the request hashes
  /// itself.
  std::vector<HttpResponse> HandleBatch(std::span<const HttpRequest> requests,
                                        std::span<const std::string> passwordHashes = {});
  /// The password hash that the request would spend its time on, so that it can be made on another thread and
  /// handed to HandleBatch. Empty if there is none, or if the request would be refused before it hashed.
  std::optional<PasswordWork> PasswordWorkFor(const HttpRequest& request);
  /// The largest body, in bytes, that a request for this path may have.
  static std::size_t BodyLimit(std::string_view path);

  /// Opens, migrates and seeds the database on first use, and again after its connection was lost. Throws
  /// DatabaseError.
  Database& Db();
  /// How many services may work on the database at once, each on a thread of its own: one for a file, which
  /// has one writer at a time, and a few for a database server.
  int Concurrency() const;
  /// Another service with the same options and a connection of its own.
  std::unique_ptr<BackendService> Sibling() const { return std::make_unique<BackendService>(options); }
  bool IsDeveloper() const { return options.developer; }
  UtcTime Now() const;
  /// A random id for which the query `takenSql`, given the id, finds no row.
  std::string NewId(std::string_view takenSql);

 private:
  void Open();
  HttpResponse Answer(const HttpRequest& request, std::string_view passwordHash);

  ServiceOptions options;
  std::unique_ptr<Database> db;
  std::mt19937_64 seededIds;
  std::minstd_rand contention{std::random_device()()};
};

}  // namespace Chainkeep::Server
