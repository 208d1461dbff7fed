#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "raw_requests.h"
#include "server/operator/operator.h"
#include "server/service/service_thread.h"
#include "stores.h"
#include "support/expected_error.h"
#include "support/temp_dir.h"

namespace Chainkeep::Server {
namespace {

using namespace testing;

std::string ManyKeys(int first, int count) {
  std::string members;
  for (int i = first; i < first + count; ++i)
    members += fmt::format(R"({}"k{}":"")", i == first ? "" : ",", i);
  return R"({"values":{)" + members + "}}";
}

class EachStore : public TestWithParam<EStore> {
 protected:
  TestDatabase database{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, EachStore, Values(EStore::sqlite, EStore::postgresql),
                         [](const auto& info) { return StoreName(info.param); });

TEST_P(EachStore, HostileRequestsAreRefusedWithAReasonAndChangeNothing) {
  BackendService service({.databaseFile = database.Location(), .developer = true});
  const std::string token = TokenOf(service.Handle(LoginRequest()));
  ASSERT_EQ(service.Handle({.path = "/v1/data/set", .token = token, .body = ManyKeys(0, 20)}).status, 200);
  const std::string before = Contents(service.Db());

  const std::string find = R"({"className":"Run","limit":5,"where":)";
  const std::tuple<int, std::string, std::string> cases[] = {
      {404, "nothing", "{}"},
      {404, "functions/../login", "{}"},
      {405, "content/files/welcome", ""},
      {400, "time", ""},
      {400, "time", "[]"},
      {400, "time", "{\"a\":\"\xff\"}"},
      {400, "time", R"({"a":1e999})"},
      {400, "time", R"({"a":"\"","b":)" + std::string(5000, '[') + std::string(5000, ']') + "}"},
      {413, "login", std::string(20'000, ' ')},
      {400, "login", R"({"customId":"","createAccount":true})"},
      {400, "login", R"({"customId":7,"createAccount":true})"},
      {400, "login", R"({"customId":"x"})"},
      {400, "users/signup", R"({"userName":"x","password":"short"})"},
      {403, "users/login", R"({"userName":"' OR ''='","password":""})"},
      {400, "users/signup", R"({"userName":"a\u0000b","password":"long enough"})"},
      {400, "users/login", R"({"userName":"a\u0000b","password":"long enough"})"},
      {400, "title/data", R"({"keys":["x' OR '1'='1"]})"},
      {400, "title/data", R"({"keys":"latestVersion"})"},
      {400, "content/url", R"({"key":"../../etc/passwd"})"},
      {400, "data/set", R"({"values":{"a":"fine","b":5}})"},
      {400, "data/set", R"({"values":{"a\u0000b":""}})"},
      {400, "data/set", R"({"public":true,"values":{"a":")" + std::string(2 << 20, 'x') + "\"}}"},
      {409, "data/set", ManyKeys(20, 13)},
      {400, "currency/add", R"({"currency":"GM","amount":0})"},
      {400, "currency/add", R"({"currency":"GM","amount":1.5})"},
      {400, "currency/add", R"({"currency":"GM","amount":4294967297})"},
      {404, "currency/add", R"({"currency":"XX","amount":1})"},
      {400, "currency/subtract", R"({"currency":"GM","amount":-5})"},
      {400, "inventory/consume", R"({"itemInstanceId":"a","count":-1})"},
      {400, "statistics/set", R"({"name":"a","value":18446744073709551615})"},
      {400, "statistics/around", R"({"name":"a","limit":-1})"},
      {400, "functions/updateAchieveData", R"({"towerIndex":6,"startFloor":0,"endFloor":0})"},
      {400, "functions/updateAchieveData", R"({"towerIndex":0,"startFloor":-1,"endFloor":0})"},
      {400, "functions/updateAchieveData", R"({"towerIndex":0,"startFloor":0,"endFloor":2000000000})"},
      {400, "functions/getEveryonesTowerData", R"({"value":[null]})"},
      {400, "objects/save", R"({"className":"Run; DROP TABLE objects","fields":{}})"},
      {400, "objects/save", R"({"className":"Run","fields":{"a":1,"b":{"c":1}}})"},
      {400, "objects/save", R"({"className":"Run","fields":{"a":[1,"2"]}})"},
      {400, "objects/save", R"({"className":"Run","fields":{"a":"x\u0000y"}})"},
      {400, "objects/find", R"({"className":"Run","where":[],"limit":101})"},
      {400, "objects/find", find + R"([],"orderBy":"1; --"})"},
      {400, "objects/find", find + R"([{"field":"a","comparison":"= 1 OR 1 =","value":1}]})"},
      {400, "objects/find", find + "[7]}"},
      {400, "objects/find", find + R"([{"field":"a","comparison":"equal","value":"x\u0000y"}]})"},
  };
  for (const auto& [status, call, body] : cases) {
    SCOPED_TRACE(call + " " + body.substr(0, 80));
    const HttpResponse response = service.Handle({.path = "/v1/" + call, .token = token, .body = body});
    EXPECT_EQ(response.status, status);
    EXPECT_THAT(response.body, ContainsRegex(R"("error":"\w+","message":".+")"));
  }
  EXPECT_TRUE(Contents(service.Db()) == before);
}

// SQLite undoes a failed statement alone; PostgreSQL then refuses the rest of the transaction and its commit.
TEST_P(EachStore, ACommitThatReturnsHasKeptTheTransactionAlsoAfterAFailedStatement) {
  const auto db = Database::Open(database.Location());
  db->RunScript("CREATE TABLE kept (a bigint PRIMARY KEY)");
  bool committed = false;
  {
    Database::Transaction transaction(*db);
    db->Run("INSERT INTO kept VALUES (1)");
    EXPECT_THROW(db->Run("INSERT INTO kept VALUES (1)"), DatabaseError);
    try {
      transaction.Commit();
      committed = true;
    } catch (const DatabaseError&) {
      // What PostgreSQL must do.
    }
  }
  EXPECT_EQ(db->Integer("SELECT count(*) FROM kept"), committed ? 1 : 0);
  EXPECT_EQ(committed, GetParam() == EStore::sqlite);
}

TEST(BackendService, OnlyALiveTokenOpensACallAndNoneIsStored) {
  UtcTime now{};
  BackendService service({.clock = [&] { return now; }});
  const auto statusWith = [&](const std::string& token) {
    const int status = service.Handle({.path = "/v1/time", .token = token, .body = "{}"}).status;
    EXPECT_EQ(service.Handle({EHttpMethod::get, "/v1/content/files/welcome", token}).status, status);
    return status;
  };
  const std::string ended = TokenOf(service.Handle(LoginRequest()));
  const std::string token = TokenOf(service.Handle(LoginRequest()));
  service.Handle({.path = "/v1/users/logout", .token = ended, .body = "{}"});
  EXPECT_EQ(statusWith(token), 200);
  for (const std::string& bad : {std::string(), token.substr(1), ended}) EXPECT_EQ(statusWith(bad), 401);
  EXPECT_EQ(Contents(service.Db()).find(token), std::string::npos);
  now += std::chrono::days(1);
  EXPECT_EQ(statusWith(token), 401);
}

TEST(BackendService, InABatchARefusalFailsAloneButAFullDiskFailsAll) {
  BackendService service({});
  const std::string token = TokenOf(service.Handle(LoginRequest()));
  const auto set = [&](const std::string& members) {
    return HttpRequest{.path = "/v1/data/set", .token = token, .body = R"({"values":{)" + members + "}}"};
  };
  const auto status = [](int value) { return Field(&HttpResponse::status, value); };
  EXPECT_THAT(service.HandleBatch(std::array{set(R"("a":"")"), set(R"("b":"","c":0)"), set(R"("d":"")")}),
              ElementsAre(status(200), status(400), status(200)));

  const ExpectedError full("disk is full");
  service.Db().RunScript("PRAGMA max_page_count = 1");
  EXPECT_THAT(
      service.HandleBatch(std::array{set(R"("e":"")"), set(R"("f":")" + std::string(99'999, 'x') + '"')}),
      Each(status(503)));
  EXPECT_EQ(service.Handle({.path = "/v1/data/get", .token = token, .body = "{}"}).body,
            R"({"values":{"a":"","d":""}})");
}

TEST(BackendService, ANewerOrDamagedDatabaseIsNeverOverwritten) {
  const TempDir folder;
  const auto file = folder.Path() / "backend.db";
  BackendService({file}).Db().RunScript("PRAGMA user_version = 99");
  EXPECT_THROW(BackendService({.databaseFile = file, .replaceDamaged = true}).Db(), DatabaseError);

  std::ofstream(file) << std::string(1000, '?');
  EXPECT_THROW(BackendService({file}).Db(), DatabaseError);
  EXPECT_EQ(BackendService({.databaseFile = file, .replaceDamaged = true}).Handle(LoginRequest()).status,
            200);
  std::vector<std::uintmax_t> sizes;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    sizes.push_back(entry.file_size());
  EXPECT_THAT(sizes, UnorderedElementsAre(1000, Gt(1000)));
}

TEST(BackendService, ASeedRepeatsIdsButNeverReusesOne) {
  const TempDir folder;
  const auto firstId = [&](const char* file, const char* customId) {
    BackendService service({.databaseFile = folder.Path() / file, .idSeed = 7});
    return MemberOf(service.Handle(LoginRequest(customId)), "playerId");
  };
  const std::string id = firstId("a.db", "alice");
  EXPECT_EQ(firstId("b.db", "bob"), id);
  EXPECT_NE(firstId("a.db", "bob"), id);
}

TEST(ServiceThread, PasswordChecksHoldNoOtherCallUp) {
  BackendService service({});
  const auto user = [](const char* path, const char* name, const char* password) {
    return HttpRequest{.path = fmt::format("/v1/users/{}", path),
                       .body = fmt::format(R"({{"userName":"{}","password":"{}"}})", name, password)};
  };
  ASSERT_EQ(service.Handle(user("signup", "alice", "alice's password")).status, 200);
  const std::string token = TokenOf(service.Handle(LoginRequest()));
  const std::pair<int, HttpRequest> checks[] = {
      {200, user("login", "alice", "alice's password")},  {403, user("login", "alice", "alice's passwore")},
      {403, user("login", "nobody", "alice's password")}, {200, user("signup", "bob", "bob's password")},
      {409, user("signup", "alice", "any password")},
  };
  std::mutex mutex;
  std::vector<std::string> answered;
  {
    ServiceThread thread(service);
    for (const auto& [status, request] : checks) {
      thread.Post(request, [&, status, path = request.path](const HttpResponse& answer) {
        EXPECT_EQ(answer.status, status) << path << ' ' << answer.body;
        const std::lock_guard lock(mutex);
        answered.push_back(path);
      });
    }
    thread.Post({.path = "/v1/time", .token = token, .body = "{}"}, [&](const HttpResponse& answer) {
      EXPECT_EQ(answer.status, 200);
      const std::lock_guard lock(mutex);
      answered.push_back("another player's call");
    });
  }
  ASSERT_THAT(answered, SizeIs(std::size(checks) + 1));
  // The refused sign-up hashes nothing, so it may come before.
  EXPECT_THAT(std::span(answered).first(2), Contains("another player's call"));
  EXPECT_EQ(service.Handle(user("login", "bob", "bob's password")).status, 200);
}

/// Runs `sql` on the database from a connection of its own.
void RunBeside(const TestDatabase& database, const char* sql) {
  Database::Open(database.Location())->RunScript(sql);
}

TEST(PostgresqlStore, ServersThatStartAtOnceCreateTheTablesOnceAndANewerSchemaIsRefused) {
  const TestDatabase database(EStore::postgresql);
  std::vector<std::unique_ptr<BackendService>> services;
  for (int i = 0; i < 6; ++i)
    services.push_back(std::make_unique<BackendService>(ServiceOptions{database.Location()}));
  {
    std::vector<std::jthread> starts;
    for (const auto& service : services) starts.emplace_back([&service] { EXPECT_NO_THROW(service->Db()); });
  }
  EXPECT_EQ(services[0]->Db().Integer("SELECT count(*) FROM news"), 1);
  EXPECT_EQ(services[5]->Db().Integer("SELECT count(*) FROM currencies"), 2);

  RunBeside(database, "UPDATE schema_version SET version = 99");
  EXPECT_THROW(BackendService({database.Location()}).Db(), DatabaseError);
}

TEST(PostgresqlStore, ALostConnectionFailsTheRequestAndTheNextConnectsAgain) {
  const TestDatabase database(EStore::postgresql);
  BackendService service({database.Location()});
  const std::string token = TokenOf(service.Handle(LoginRequest()));
  const HttpRequest time{.path = "/v1/time", .token = token, .body = "{}"};
  ASSERT_EQ(service.Handle(time).status, 200);
  RunBeside(database,
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
            " WHERE datname = current_database() AND pid <> pg_backend_pid()");
  {
    const ExpectedError lost("connection");
    EXPECT_EQ(service.Handle(time).status, 503);
  }
  EXPECT_EQ(service.Handle(time).status, 200);
}

TEST(PostgresqlStore, AConnectionStringWithAPasswordIsRefusedUnquoted) {
  for (const std::string connection :
       {"postgresql://chainkeep:hunter2@localhost/chainkeep", "host=localhost password=hunter2 dbname=x"}) {
    try {
      Database::Open(connection);
      ADD_FAILURE() << "opened";
    } catch (const DatabaseError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("PGPASSWORD"), Not(HasSubstr("hunter2"))));
    }
  }
}

}  // namespace
}  // namespace Chainkeep::Server
