// Colour and size tags.
#include <array>

#include "platform/graphics/text_layout.h"
#include "platform/graphics/utf8.h"
#include "platform/storage/parse_number.h"

namespace Chainkeep {
namespace {

// In units. A tag that asks for more is refused, and so shows as plain text.
constexpr float MAX_TAG_SIZE = 500;

std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, uint32_t>, 8> NAMED{{{"white", 0xffffff},
                                                                               {"black", 0x000000},
                                                                               {"red", 0xff0000},
                                                                               {"green", 0x00ff00},
                                                                               {"blue", 0x0000ff},
                                                                               {"yellow", 0xffff00},
                                                                               {"orange", 0xff8000},
                                                                               {"purple", 0xa020f0}}};
  for (const auto& [name, rgb] : NAMED) {
    if (name == value) return Color::Hex(rgb);
  }
  return Color::Parse(value);
}

// With a base of 28, "40" gives 40, "+4" gives 32, "-4" gives 24 and "80%" gives 22.4. The plus is
// stripped, while the minus stays as the sign of the number, so that adding it subtracts. A
// percent sign takes precedence over a leading sign.
std::optional<float> ParseSize(std::string_view value, float base) {
  const bool isPercent = value.ends_with('%'), isRelative = value.starts_with('+') || value.starts_with('-');
  if (isPercent) value.remove_suffix(1);
  if (value.starts_with('+')) value.remove_prefix(1);
  const std::optional<float> number = ParseNumber<float>(value);
  if (!number) return std::nullopt;
  const float size = isPercent ? base * *number / 100 : isRelative ? base + *number : *number;
  // Written so that NaN fails as well.
  return size > 0 && size <= MAX_TAG_SIZE ? std::optional(size) : std::nullopt;
}

/// The values of one kind of tag that are still open, over the style's own.
template <class T>
struct TagStack {
  // False for a value that could not be read, which makes the caller show the tag as text.
  bool Open(std::optional<T> value) {
    if (value) values.push_back(*value);
    return value.has_value();
  }
  // The first value is the style's own and stays, so that back() has something to return. A
  // closing tag too many is swallowed without effect.
  bool Close() {
    if (values.size() > 1) values.pop_back();
    return true;
  }

  std::vector<T> values;
};

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text, const TextStyle& style) {
  // Opaque, because Text::Draw applies the style's alpha to the whole text; keeping it here would
  // apply it twice.
  TagStack<Color> colors{{style.color.WithAlpha(1)}};
  TagStack<float> sizes{{style.size}};
  const auto apply = [&](std::string tag) {
    // Lets `<color="red">` work like `<color=red>`.
    std::erase(tag, '"');
    const std::string_view value = std::string_view(tag).substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return colors.Open(ParseColor(value));
    // Relative to the style's size, not to the enclosing tag's: `<size=+4>` inside `<size=40>`
    // still gives 32 for a style of 28.
    if (tag.starts_with("size=")) return sizes.Open(ParseSize(value, style.size));
    return (tag == "/color" && colors.Close()) || (tag == "/size" && sizes.Close());
  };

  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  for (size_t i = 0; i < codes.size(); ++i) {
    // A '<' without a '>' after it is plain text. If the tag is refused, only the '<' is shown and
    // the search resumes right after it, so in "<<color=red>" the second '<' still opens a tag.
    const size_t end = codes[i] == '<' && !style.literal ? codes.find('>', i) : codes.npos;
    if (end != codes.npos && apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
      i = end;
    } else if (codes[i] != '\r') {
      // Dropping '\r' leaves a lone '\n' of a Windows line end.
      letters.push_back({codes[i] == '\t' ? U' ' : codes[i], sizes.values.back(), colors.values.back()});
    }
  }
  return letters;
}

}  // namespace Chainkeep
