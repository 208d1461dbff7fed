/*
 * Converts between Euler angles in degrees and quaternions, and reads colours from hex text.
 */
#include "platform/core/math.h"

#include <charconv>
#include <cmath>

namespace Chainkeep {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float y = std::atan2(m[2][0], m[2][2]);
  // The hypot is |cos x|, so x stays within -90..90. The z below undoes y first, which keeps it
  // defined even at x = ±90.
  const float x = std::atan2(-m[2][1], std::hypot(m[0][1], m[1][1]));
  const float z = std::atan2(std::sin(y) * m[1][2] - std::cos(y) * m[1][0],
                             std::cos(y) * m[0][0] - std::sin(y) * m[0][2]);
  return glm::degrees(Vec3(x, y, z));
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is no hex digit, as in "#12345G".
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an alpha of 128/255, about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

}  // namespace Chainkeep
