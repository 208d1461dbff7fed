#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Chainkeep {

/// Some benchmarks need a fresh process: a launch, or the memory of one game alone. They run this program
/// again with CHILD_JOB_VARIABLE naming a job, which prints its readings on standard output.
inline constexpr const char* CHILD_JOB_VARIABLE = "CHAINKEEP_BENCH_JOB";

/// A job that the program runs instead of the benchmarks. It prints a line and returns the exit status.
struct ChildJob {
  ChildJob(std::string_view name, std::function<int()> run);
};

struct ChildOutput {
  /// From the start of the process to the end of its first line.
  std::chrono::duration<double> firstLine;
  std::string text;
};

/// Runs the job and waits for it. Throws if it fails.
ChildOutput RunChildJob(std::string_view name);

/// The size of the process's resident memory now and at its highest, in MiB.
double ResidentMiB();
double PeakResidentMiB();

}  // namespace Chainkeep
