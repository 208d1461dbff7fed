#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace Chainkeep::Server {

/// A real chainkeep-server, killed at the latest when this ends.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& database, std::vector<std::string> arguments);
  ~ServerProcess() { Stop(SIGKILL); }
  ServerProcess(const ServerProcess&) = delete;

  static std::vector<std::string> Serving() { return {"--listen", "127.0.0.1:0"}; }

  /// Waits until a serving process listens. Call it once.
  std::string AwaitUrl();
  std::string ReadLine();
  /// Sends the signal, unless it is 0, and waits. Returns the exit code, or -1 after death by a signal.
  int Stop(int signal);
  pid_t Id() const { return id; }

 private:
  pid_t id = 0;
  int output = -1;
};

}  // namespace Chainkeep::Server
