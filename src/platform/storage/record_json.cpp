#include "platform/storage/record_json.h"

#include <cmath>

#include <fmt/format.h>

namespace Chainkeep {

void WriteJson(JsonWriter& out, const Color& color) {
  std::string text = "#";
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    text += fmt::format("{:02x}", std::lround(Clamp01(channel) * 255));
  }
  out.String(text);
}

void ReadJson(const JsonNode& in, Color& color) {
  const std::optional<Color> parsed = Color::Parse(in.String());
  if (!parsed) in.Fail("not a colour");
  color = *parsed;
}

}  // namespace Chainkeep
