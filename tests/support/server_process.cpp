/*
 * Starts the server program with its output and errors on one pipe, reads that pipe line by line,
 * and ends the process with a signal, collecting its exit code.
 */
#include "support/server_process.h"

#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Chainkeep::Server {

ServerProcess::ServerProcess(const std::filesystem::path& database, std::vector<std::string> arguments) {
  // The server is expected in the same folder as the running test program.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("chainkeep-server");
  arguments.insert(arguments.begin(), {program, "--db", database});
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers lead into the strings of `arguments`, which must not change from here until the
  // spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy of the writing end left open, ReadLine would never see the end of the output
  // after the server's death.
  close(ends[1]);
  output = ends[0];
  if (failure) throw std::runtime_error("cannot start " + arguments[0]);
}

std::string ServerProcess::AwaitUrl() {
  const std::string line = ReadLine();
  if (!line.starts_with("Listening on ")) throw std::runtime_error("the server said: " + line);
  return "http://" + line.substr(line.rfind(' ') + 1);
}

std::string ServerProcess::ReadLine() {
  std::string line;
  for (char c; read(output, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

int ServerProcess::Stop(int signal) {
  // A second call, such as the destructor's, must stop here: kill with id 0 would signal the
  // tests' own process group.
  if (id == 0) return -1;
  kill(id, signal);
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  close(output);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Chainkeep::Server
