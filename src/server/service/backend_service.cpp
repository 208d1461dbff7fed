#include "server/service/backend_service.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "server/operator/seed.h"
#include "server/service/operations.h"
#include "server/service/secrets.h"
#include "server/store/schema.h"

namespace Chainkeep::Server {
namespace {

constexpr std::size_t SMALL_BODY_BYTES = 16 << 10;
constexpr int ID_BYTES = 8;
/// Connections to a database server, in each process: enough for the players that wait on one process to
/// keep the server's cores busy, and to share its disk syncs.
constexpr int SERVER_CONNECTIONS = 12;
/// How long a batch is repeated when another transaction got in its way, as when two servers create one
/// account at once, with waits that grow at random up to the longest.
constexpr std::chrono::seconds MAX_RETRYING{10};
constexpr std::chrono::microseconds LONGEST_RETRY_WAIT{50'000};

enum class EAccess {
  read,    ///< With a session; safe to repeat.
  change,  ///< With a session; carried out once for each idempotency key.
  open,    ///< Without a session. The answers hold new tokens, which are not kept, so keys are not taken.
};

struct Route {
  std::string_view path;
  Json (*operation)(const Call&);
  EAccess access = EAccess::read;
  std::size_t bodyLimit = SMALL_BODY_BYTES;
};

constexpr Route ROUTES[] = {
    {"/v1/login", LogInPlayer, EAccess::open},
    {"/v1/time", GetTime},
    {"/v1/title/data", GetTitleData},
    {"/v1/title/news", GetTitleNews},
    {"/v1/content/url", GetContentUrl},
    {"/v1/data/set", SetPlayerData, EAccess::change, 8 << 20},
    {"/v1/data/get", GetPlayerData},
    {"/v1/currency/add", AddCurrency, EAccess::change},
    {"/v1/currency/subtract", SubtractCurrency, EAccess::change},
    {"/v1/inventory/list", ListInventory},
    {"/v1/inventory/consume", ConsumeItem, EAccess::change},
    {"/v1/inventory/unlock", UnlockContainer, EAccess::change},
    {"/v1/statistics/set", SetStatistic, EAccess::change},
    {"/v1/statistics/around", GetLeaderboard},
    {"/v1/functions/updateAchieveData", UpdateAchieveData, EAccess::change},
    {"/v1/functions/getEveryonesTowerData", GetEveryonesTowerData},
    {"/v1/objects/save", SaveObject, EAccess::change, 256 << 10},
    {"/v1/objects/find", FindObjects},
    {"/v1/users/signup", SignUpUser, EAccess::open},
    {"/v1/users/login", LogInUser, EAccess::open},
    {"/v1/users/logout", LogOut, EAccess::change},
};

const Route* FindRoute(std::string_view path) {
  const auto* route = std::ranges::find(ROUTES, path, &Route::path);
  return route == std::end(ROUTES) ? nullptr : route;
}

/// Returns the body of the answer.
std::string Dispatch(BackendService& service, const HttpRequest& request, std::string_view passwordHash) {
  if (request.body.size() > BackendService::BodyLimit(request.path)) throw Refusal::TooLarge();
  if (request.path.starts_with(CONTENT_PATH)) {
    if (request.method != EHttpMethod::get) throw Refusal::WrongMethod();
    Authenticate(service, request.token);
    return ReadContent(service.Db(), request.path.substr(CONTENT_PATH.size()));
  }
  const Route* route = FindRoute(request.path);
  if (!route) throw Refusal(EStatus::notFound, "unknownCall", "There is no such call");
  if (request.method != EHttpMethod::post) throw Refusal::WrongMethod();
  const std::string account = route->access == EAccess::open ? "" : Authenticate(service, request.token);
  // A player's changes take turns, also when they come through several servers.
  if (route->access == EAccess::change) service.Db().Hold(account);
  // A change that has been carried out once gets its first answer again; the record of it is made in the same
  // transaction as the change.
  const bool once = route->access == EAccess::change && !request.idempotencyKey.empty();
  if (once) {
    if (auto answer = FindAnswer(service, account, request)) return *std::move(answer);
  }
  const Json body = Wire::Parse(request.body);
  if (!body.is_object()) throw Refusal::BadRequest("The body must be an object");
  std::string answer = Wire::Dump(
      route->operation({service, service.Db(), request.token, account, Wire::Value(body), passwordHash}));
  if (once) RecordAnswer(service, account, request, answer);
  return answer;
}

void MoveAside(const std::filesystem::path& file) {
  const std::string aside = fmt::format("{}.damaged-{}", file.native(), RandomHex(4));
  Log::Warning("The backend's database is damaged; moving it to {}", aside);
  std::error_code ignored;  // The log need not exist, and a file that stays fails the next opening.
  for (const char* suffix : {"", "-wal"})
    std::filesystem::rename(file.native() + suffix, aside + suffix, ignored);
}

}  // namespace

HttpResponse Refusal::Response() const {
  return {static_cast<int>(status), Wire::Dump({{"error", code}, {"message", what()}})};
}

BackendService::BackendService(ServiceOptions given)
    : options(std::move(given)), seededIds(options.idSeed.value_or(0)) {}

HttpResponse BackendService::Handle(const HttpRequest& request) {
  return std::move(HandleBatch({&request, 1})[0]);
}

std::vector<HttpResponse> BackendService::HandleBatch(std::span<const HttpRequest> requests,
                                                      std::span<const std::string> passwordHashes) {
  std::vector<HttpResponse> responses;
  const auto start = std::chrono::steady_clock::now();
  for (std::chrono::microseconds wait{500};; wait = std::min(2 * wait, LONGEST_RETRY_WAIT)) {
    try {
      responses.clear();
      // A request alone is its own transaction, which spares a database server two round trips.
      std::optional<Database::Transaction> batch;
      if (requests.size() > 1) batch.emplace(Db());
      for (std::size_t i = 0; i < requests.size(); ++i) {
        responses.push_back(Answer(requests[i], i < passwordHashes.size() ? passwordHashes[i] : ""));
      }
      if (batch) batch->Commit();
      return responses;
    } catch (const DatabaseError& error) {
      if (error.kind == DatabaseError::EKind::conflict && requests.size() > 1) {
        // One at a time, so that the others do not wait for the request that collides.
        responses.clear();
        for (std::size_t i = 0; i < requests.size(); ++i) {
          responses.push_back(std::move(HandleBatch(
              requests.subspan(i, 1),
              passwordHashes.size() > i ? passwordHashes.subspan(i, 1) : passwordHashes.subspan(0, 0))[0]));
        }
        return responses;
      }
      if (error.kind == DatabaseError::EKind::conflict &&
          std::chrono::steady_clock::now() - start < MAX_RETRYING) {
        // Apart, so that the batches that collided do not collide again.
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<std::int64_t>(0, wait.count())(contention)));
        continue;
      }
      if (error.kind == DatabaseError::EKind::lost) db.reset();  // The next batch connects again.
      Log::Error("The backend failed: {}", error.what());
    } catch (const std::exception& error) {
      Log::Error("The backend failed: {}", error.what());
    }
    responses.assign(requests.size(),
                     Refusal(EStatus::unavailable, "unavailable", "The server's storage failed").Response());
    return responses;
  }
}

HttpResponse BackendService::Answer(const HttpRequest& request, std::string_view passwordHash) {
  try {
    Database::Transaction transaction(Db());
    std::string body = Dispatch(*this, request, passwordHash);
    transaction.Commit();
    return {HttpResponse::OK, std::move(body)};
  } catch (const Refusal& refusal) {
    return refusal.Response();
  } catch (const Wire::Error& error) {
    return Refusal::BadRequest(error.what()).Response();
  }
}

std::optional<PasswordWork> BackendService::PasswordWorkFor(const HttpRequest& request) {
  if (!HashesPassword(request.path) || request.method != EHttpMethod::post ||
      request.body.size() > BodyLimit(request.path)) {
    return {};
  }
  try {
    const Json body = Wire::Parse(request.body);
    if (body.is_object()) return PasswordWorkOf(*this, request.path, Wire::Value(body));
  } catch (const std::exception&) {
    // Refused when it is handled.
  }
  return {};
}

std::size_t BackendService::BodyLimit(std::string_view path) {
  const Route* route = FindRoute(path);
  return route ? route->bodyLimit : SMALL_BODY_BYTES;
}

Database& BackendService::Db() {
  if (db) return *db;
  try {
    Open();
  } catch (const DatabaseError& error) {
    if (error.kind != DatabaseError::EKind::damaged || !options.replaceDamaged) throw;
    MoveAside(options.databaseFile);
    Open();
  }
  return *db;
}

void BackendService::Open() {
  try {
    db = Database::Open(options.databaseFile.native());
    const Database::SchemaLock lock(*db);
    Database::Transaction transaction(*db);
    if (Migrate(*db)) Seed(*this);
    transaction.Commit();
  } catch (...) {
    db.reset();
    throw;
  }
}

int BackendService::Concurrency() const {
  return Database::IsConnectionString(options.databaseFile.native()) ? SERVER_CONNECTIONS : 1;
}

UtcTime BackendService::Now() const {
  if (options.clock) return options.clock();
  return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

std::string BackendService::NewId(std::string_view takenSql) {
  while (true) {
    std::string id = options.idSeed ? fmt::format("{:016x}", seededIds()) : RandomHex(ID_BYTES);
    if (!Db().Query(takenSql, {id}).Next()) return id;
  }
}

}  // namespace Chainkeep::Server
