/*
 * Runs either the benchmarks or, when the environment names a job, that job alone. Jobs register
 * themselves from the constructors of static objects, and main looks them up by name. A benchmark
 * that needs a fresh process starts this same executable through a shell with the variable set,
 * and collects what it prints.
 */
#include <cctype>
#include <cstdio>
#include <map>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "child_process.h"
#include "platform/storage/parse_number.h"

namespace Chainkeep {
namespace {

std::map<std::string, std::function<int()>, std::less<>>& Jobs() {
  // Built on first use, since jobs register during static initialisation, whose order across
  // source files is not fixed.
  static std::map<std::string, std::function<int()>, std::less<>> jobs;
  return jobs;
}

/// A field of /proc/self/status, in kiB.
double StatusKiB(std::string_view field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, status)) {
    const std::string_view text(line);
    // The colon keeps a field from matching a longer name that begins with it.
    if (text.starts_with(field) && text.substr(field.size()).starts_with(':')) {
      std::string_view digits = text.substr(field.size() + 1);
      while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
      kib = ParseNumber<long>(digits.substr(0, digits.find(' '))).value_or(0);
    }
  }
  std::fclose(status);
  return static_cast<double>(kib);
}

}  // namespace

ChildJob::ChildJob(std::string_view name, std::function<int()> run) {
  Jobs().emplace(std::string(name), std::move(run));
}

ChildOutput RunChildJob(std::string_view name) {
  const auto start = std::chrono::steady_clock::now();
  // The job's log would fill the table; a failure shows in what it prints.
  const std::string command =
      fmt::format("{}={} exec /proc/{}/exe 2>/dev/null", CHILD_JOB_VARIABLE, name, getpid());
  // The path holds this process's id because /proc/self would mean the shell there. The exec puts
  // the job in the shell's place, so pclose gets the job's own exit status.
  std::FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("cannot start " + command);
  ChildOutput output;
  char buffer[4096];
  for (bool first = true; std::fgets(buffer, sizeof buffer, child); first = false) {
    if (first) output.firstLine = std::chrono::steady_clock::now() - start;
    output.text += buffer;
  }
  if (pclose(child) != 0) throw std::runtime_error(fmt::format("the job {} failed: {}", name, output.text));
  return output;
}

double ResidentMiB() { return StatusKiB("VmRSS") / 1024; }
double PeakResidentMiB() { return StatusKiB("VmHWM") / 1024; }

}  // namespace Chainkeep

int main(int argc, char** argv) {
  using namespace Chainkeep;
  if (const char* name = std::getenv(CHILD_JOB_VARIABLE)) {
    const auto job = Jobs().find(std::string_view(name));
    if (job == Jobs().end()) {
      fmt::print(stderr, "no job {}\n", name);
      return EXIT_FAILURE;
    }
    try {
      return job->second();
    } catch (const std::exception& error) {
      // Goes to standard output because the parent discards standard error and quotes this text in
      // its exception.
      fmt::print("{}\n", error.what());
      return EXIT_FAILURE;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
