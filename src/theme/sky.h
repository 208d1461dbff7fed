#pragma once

#include "theme/frames.h"

namespace Chainkeep {

enum class ESky { day, sunrise, dusk };

/// The open sky in which the dungeons float: opaque over the whole parent, and it swallows touches. Its sea
/// of clouds begins `floor` units above the bottom edge.
Widget<> AddSky(Node& parent, ESky sky, float floor = 0);

/// Fills `screen` with the sky and a header.
ScreenFrame AddScreenFrame(Node& screen, std::string_view title, ESky sky);

}  // namespace Chainkeep
