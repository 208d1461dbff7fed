#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace Chainkeep::Tova {

/// A log that gathers lines in memory, once a developer switches it on.
class DebugLog : public Singleton<DebugLog> {
 public:
  static constexpr std::string_view fileName = "Temp/LogData.txt";

  static void WriteBuffer(std::string_view line) {
    if (Instance().isBufferEnabled) Instance().builder.append(line).append("\n");
  }
  static const std::string& GetBuffer() { return Instance().builder; }
  /// File output is switched off: these two do nothing.
  static void Write(std::string_view) {}
  static void Dump() {}

  bool isBufferEnabled = false;

 private:
  std::string builder;
};

}  // namespace Chainkeep::Tova
