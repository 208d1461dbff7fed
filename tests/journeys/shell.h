#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace Chainkeep {

struct ShellResult {
  int exitCode = 0;
  /// Both streams.
  std::string output;
};

/// Runs a shell command with the built programs on its PATH.
inline ShellResult Shell(const std::string& command) {
  const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  FILE* pipe = popen(("exec 2>&1; PATH='" + programs + "':$PATH; " + command).c_str(), "r");
  if (!pipe) return {.exitCode = -1, .output = "the shell did not start"};
  ShellResult result;
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace Chainkeep
