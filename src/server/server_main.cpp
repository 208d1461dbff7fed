/*
 * Reads the command line, then either serves players or carries out one subcommand on the
 * database. Main parses everything into local variables and builds the BackendService from them.
 * Without a subcommand, Serve runs the HTTP server and returns once it has stopped; otherwise an
 * Operator does the work. Failures are thrown up to main, which logs them and exits with 1.
 */
#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>

#include "platform/core/log.h"
#include "server/http/http_server.h"
#include "server/http/static_files.h"
#include "server/operator/operator.h"

namespace Chainkeep::Server {
namespace {

// The stream's state is not looked at: a file that cannot be opened gives no bytes, so it ends in
// the same error as an empty one.
std::string ReadPicture(const std::string& file) {
  // Binary, because text mode on Windows would change the line endings that are part of a PNG's
  // signature.
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  if (bytes.empty()) throw std::runtime_error("Cannot read " + file);
  return bytes;
}

// The database and the web folder are tried before the server is made, so a mistake in either ends
// the program before it reports that it is listening.
void Serve(BackendService& service, const std::string& address, std::size_t perAddress,
           const std::string& webFolder) {
  // The last colon, since an IPv6 host has colons of its own: "[::1]:8080" splits into "[::1]" and
  // "8080".
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument("--listen takes HOST:PORT");
  std::string host = address.substr(0, colon);
  // The brackets only set the host apart from the port: "[::1]" becomes "::1".
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  service.Db();  // A database that cannot be used stops the start, not the first player.
  // Declared before the server, which gets a plain pointer to it, so that it is destroyed after
  // the server.
  std::optional<StaticFiles> files;
  if (!webFolder.empty()) files.emplace(webFolder);
  HttpServer server(service, {.host = host,
                              .port = address.substr(colon + 1),
                              .maxConnectionsPerAddress = perAddress,
                              .stopsOnSignals = true,
                              .files = files ? &*files : nullptr});
  fmt::print("Listening on {}\n", server.Address());
  // Output to a pipe or a file is buffered, and Run does not return while serving, so without this
  // a waiting script would not see the address.
  std::fflush(stdout);
  server.Run();
}

int Main(int argc, char** argv) {
  ServiceOptions options{.databaseFile = "chainkeep.db"};
  std::string address = "127.0.0.1:8080";
  std::size_t perAddress = HttpServer::Options().maxConnectionsPerAddress;
  CLI::App app("The Chainkeep backend for many players. Without a subcommand, it serves.",
               "chainkeep-server");
  // Subcommands inherit fallthrough when they are added, so this has to come first. It lets the
  // options of the main command follow a subcommand, as in "show --db other.db".
  app.fallthrough()->require_subcommand(0, 1);
  // The help shows the value the variable has at this moment, so defaults must be set before the
  // option is added.
  app.add_option("--listen", address, "HOST:PORT to serve on")->capture_default_str();
  app.add_option(
         "--connections-per-address", perAddress,
         "The most connections of one client address; behind a proxy, all connections are the proxy's")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option(
         "--db", options.databaseFile,
         "The SQLite file, which serving creates if it is missing, or a PostgreSQL connection string "
         "(postgresql://USER@HOST/NAME) without the password, which comes from PGPASSWORD or a password "
         "file; serving creates the tables")
      ->capture_default_str();
  std::string webFolder;
  app.add_option("--web", webFolder, "Also serve the web game's files from this folder, such as build-web")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--developer", options.developer, "Let players add currency and own any number of objects");

  // Shared between the subcommands, of which at most one runs: key is a title data key, a notice
  // id or an item id, and file is a picture to read or a backup to write. The parser writes to
  // them by reference, so they must outlive the parsing.
  std::string key, text, player, file;
  Notice notice;
  std::vector<std::string> contents;
  int uses = 1;
  const auto* show = app.add_subcommand("show", "List the title data, the notices and the item catalog");
  auto* setTitle = app.add_subcommand("set-title", "Set a value of the title data");
  setTitle->add_option("key", key)->required();
  setTitle->add_option("value", text)->required();
  auto* postNews = app.add_subcommand("post-news", "Post a notice, or change the one with this id");
  postNews->add_option("id", notice.id)->required();
  postNews->add_option("--title", notice.title)->required();
  postNews->add_option("--body", notice.body)->required();
  postNews->add_option("--picture", file, "A PNG file");
  postNews->add_option("--golds", notice.golds, "A gift for every player");
  postNews->add_option("--diamonds", notice.diamonds, "A gift for every player");
  auto* removeNews = app.add_subcommand("remove-news", "Remove a notice and its picture");
  removeNews->add_option("id", key)->required();
  auto* defineItem = app.add_subcommand("define-item", "Add an item to the catalog, or change it");
  defineItem->add_option("item", key)->required();
  defineItem->add_option("name", text, "The display name")->required();
  defineItem->add_option("--contains", contents, "Makes it a container of these items");
  auto* grantItem = app.add_subcommand("grant-item", "Put an item into a player's inventory");
  grantItem->add_option("player", player, "The public player id")->required();
  grantItem->add_option("item", key)->required();
  grantItem->add_option("--uses", uses)->capture_default_str();
  auto* backup = app.add_subcommand("backup", "Copy the database to a new file, also while it is served");
  backup->add_option("file", file)->required();
  // Returns from Main after --help or a bad command line, so neither touches the database.
  CLI11_PARSE(app, argc, argv);

  if (options.databaseFile.empty()) throw std::invalid_argument("--db needs a file");
  // This only keeps the options. The first call of Db() opens the database, and the Operator's
  // constructor makes that call, so the check for a missing file has to stay above it.
  BackendService service(options);
  if (app.get_subcommands().empty()) {
    Serve(service, address, perAddress, webFolder);
    return 0;
  }
  // A mistyped path must not pass for a success on a database of its own.
  if (!Database::IsConnectionString(options.databaseFile.native()) && !exists(options.databaseFile))
    throw std::runtime_error("There is no " + options.databaseFile.native());
  Operator admin(service);
  // A subcommand converts to true if it was given on the command line.
  if (*show) fmt::print("{}", admin.Describe());
  if (*setTitle) admin.SetTitleData(key, text);
  if (*postNews) {
    // Without --picture the notice's picture stays empty, and posting then removes one stored
    // earlier under this id.
    if (!file.empty()) notice.picture = ReadPicture(file);
    admin.PostNotice(notice);
  }
  if (*removeNews) admin.RemoveNotice(key);
  if (*defineItem) admin.DefineItem(key, text, contents);
  if (*grantItem) fmt::print("{}\n", admin.GrantItem(player, key, uses));
  if (*backup) service.Db().BackUp(file);
  return 0;
}

}  // namespace
}  // namespace Chainkeep::Server

// Exits with 1 for whatever was thrown; a command line that does not parse has already returned
// CLI11's own exit code.
int main(int argc, char** argv) {
  try {
    return Chainkeep::Server::Main(argc, argv);
  } catch (const std::exception& error) {
    Chainkeep::Log::Error("{}", error.what());
    return 1;
  }
}
