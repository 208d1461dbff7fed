/*
 * Starts a child program with both of its output streams sent to one log in a scratch folder,
 * waits for it to end, then reads the log back as the result or as the error's text.
 */
#include "common/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/files.h"

namespace Chainkeep::Tools {

std::string RunProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  // The array must end in null. Its other pointers lead into `command`, which has to stay
  // unchanged until the spawn.
  arguments.push_back(nullptr);

  const ScratchFolder scratch;
  const fs::path log = scratch.Path() / "log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Comes after the open, so that both streams share one file position and neither overwrites the
  // other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed: " + ReadFile(log));
  }
  return ReadFile(log);
}

}  // namespace Chainkeep::Tools
