#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/record_json.h"

namespace Chainkeep {

/// What the command line tells a developer scene, and what the scene reports back. A world service.
struct DeveloperOptions {
  /// The JSON text of --config. Empty leaves every setting of the scene at its default.
  std::string config;
  /// Where results are written.
  std::filesystem::path outputDir = ".";
  /// Nobody looks or taps: a simulator starts by itself, and quits when it is done.
  bool isUnattended = false;
  bool hasFailed = false;
};

/// The defaults, with whatever --config sets. Throws RecordError for a mistake in it.
template <class T>
T Configured(T defaults, const DeveloperOptions& options) {
  if (options.config.empty()) return defaults;
  JsonNode::Parse(options.config, EJsonMode::strict, [&](const JsonNode& root) { ReadJson(root, defaults); });
  return defaults;
}

/// Gives the text table the game's tags, as start-up would.
void InitTexts();

}  // namespace Chainkeep
