#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rig/drawing.h"

namespace Chainkeep::Tools {

/// One frame of a motion: how each joint is moved, and which cues ("strike") are on.
struct Pose {
  std::map<std::string, std::string> transforms;
  std::set<std::string> cues;
};

/// Poses by the name of their frame.
using Motion = std::map<std::string, Pose>;

/// The colours of one of the two sides.
struct Side {
  std::string name;
  bool mirrored = false;
  /// The SVG definitions of each material: its gradient and its class.
  std::map<std::string, std::string> materials;
};

/// What all kinds share, read from the sources' folder: parts, line styles, motions and colours.
struct Studio {
  explicit Studio(const std::filesystem::path& folder);

  /// Every frame of the named motions. Where two pose the same joint in the same frame, the later holds.
  Motion Combine(const std::vector<std::string>& motionNames) const;

  Drawing shared;
  std::string styleSheet;
  std::map<std::string, Motion> motions;
  Side light{.name = "light"};
  Side dark{.name = "dark", .mirrored = true};
};

}  // namespace Chainkeep::Tools
