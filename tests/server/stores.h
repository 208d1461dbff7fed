#pragma once

#include <string>

#include "server/store/database.h"
#include "support/temp_dir.h"

namespace Chainkeep::Server {

enum class EStore { sqlite, postgresql };

inline std::string StoreName(EStore store) { return store == EStore::sqlite ? "sqlite" : "postgresql"; }

/// A new, empty database for one case: a file in a folder of its own, or a database on the throwaway
/// PostgreSQL cluster, which is dropped at the end.
class TestDatabase {
 public:
  explicit TestDatabase(EStore store);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;

  /// For ServiceOptions::databaseFile and `--db`.
  const std::string& Location() const { return location; }
  /// Free for other files.
  const std::filesystem::path& Folder() const { return folder.Path(); }

 private:
  TempDir folder;
  std::string name;  ///< Of the PostgreSQL database.
  std::string location;
};

/// A PostgreSQL cluster of its own, for a case that restarts it; stopped and removed at the end.
class TestCluster {
 public:
  TestCluster();
  ~TestCluster();
  TestCluster(const TestCluster&) = delete;

  /// Of its first database.
  std::string Location() const;
  /// As after a crash: committed transactions are kept, and every connection is lost.
  void Restart();

 private:
  TempDir folder;
  std::filesystem::path file = folder.Path() / "cluster";
};

/// Every row of every table, as text, in an order that stays while the rows do.
std::string Contents(Database& db);

}  // namespace Chainkeep::Server
