/*
 * Stores a colour as one hexadecimal text and a vector as an array of three numbers.
 */
#include "platform/storage/record_json.h"

#include <cmath>

#include <fmt/format.h>

namespace Chainkeep {

void WriteJson(JsonWriter& out, const Color& color) {
  std::string text = "#";
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // 0.5 becomes 127.5, rounds to 128 and is written "80"; clamping keeps each channel to two
    // digits.
    text += fmt::format("{:02x}", std::lround(Clamp01(channel) * 255));
  }
  out.String(text);
}

void ReadJson(const JsonNode& in, Color& color) {
  const std::optional<Color> parsed = Color::Parse(in.String());
  if (!parsed) in.Fail("not a colour");
  color = *parsed;
}

void WriteJson(JsonWriter& out, const Vec3& vector) {
  WriteJson(out, std::array{vector.x, vector.y, vector.z});
}

void ReadJson(const JsonNode& in, Vec3& vector) {
  // The zeros stand in for missing entries: a lenient [1, 2] reads as (1, 2, 0).
  std::array<float, 3> values{};
  ReadJson(in, values);
  vector = {values[0], values[1], values[2]};
}

}  // namespace Chainkeep
