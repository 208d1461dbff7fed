#include "stores.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

namespace Chainkeep::Server {
namespace {

int RunScript(std::string_view command, const std::filesystem::path& file) {
  return std::system(
      fmt::format("'{}' {} '{}'", CHAINKEEP_POSTGRESQL_SCRIPT, command, file.native()).c_str());
}

std::string ReadConnection(const std::filesystem::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  if (line.empty()) throw std::runtime_error("no PostgreSQL cluster in " + file.native());
  return line;
}

/// The connection string of the cluster's first database: the one that CTest started for all cases, or else
/// one for this process.
std::string Cluster() {
  static const std::string connection = [] {
    if (const char* shared = std::getenv("CHAINKEEP_POSTGRESQL_CLUSTER")) return ReadConnection(shared);
    static const TestCluster own;
    return own.Location();
  }();
  return connection;
}

}  // namespace

TestCluster::TestCluster() {
  if (RunScript("start", file) != 0) throw std::runtime_error("cannot start a PostgreSQL cluster");
}

TestCluster::~TestCluster() { RunScript("stop", file); }

std::string TestCluster::Location() const { return ReadConnection(file); }

void TestCluster::Restart() {
  if (RunScript("restart", file) != 0) throw std::runtime_error("cannot restart the PostgreSQL cluster");
}

TestDatabase::TestDatabase(EStore store) {
  if (store == EStore::sqlite) {
    location = folder.Path() / "backend.db";
    return;
  }
  name = fmt::format("case_{}_{:x}", getpid(), std::random_device()());
  Database::Open(Cluster())->RunScript(fmt::format("CREATE DATABASE {}", name).c_str());
  const std::string cluster = Cluster();
  location = cluster.substr(0, cluster.rfind("dbname=")) + "dbname=" + name;
}

TestDatabase::~TestDatabase() {
  if (name.empty()) return;
  try {
    Database::Open(Cluster())->RunScript(fmt::format("DROP DATABASE {} WITH (FORCE)", name).c_str());
  } catch (const DatabaseError&) {
    // The cluster is thrown away with whatever it holds.
  }
}

std::string Contents(Database& db) {
  std::string text;
  if (db.Engine() == Database::EEngine::postgresql) {
    for (auto table = db.Query("SELECT tablename FROM pg_tables WHERE schemaname = 'public' ORDER BY 1");
         table.Next();) {
      for (auto row = db.Query(fmt::format("SELECT CAST(t AS text) FROM {} AS t ORDER BY 1", table.Text(0)));
           row.Next();)
        text += row.Text(0);
    }
    return text;
  }
  for (auto table = db.Query("SELECT name FROM sqlite_schema WHERE type = 'table'"); table.Next();) {
    const auto columns = db.Text(
        "SELECT group_concat('quote(' || name || ')', '||') FROM pragma_table_info(?)", {table.Text(0)});
    for (auto row = db.Query("SELECT " + *columns + " FROM " + table.Text(0)); row.Next();)
      text += row.Text(0);
  }
  return text;
}

}  // namespace Chainkeep::Server
