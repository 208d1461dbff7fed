#pragma once

#include <string>
#include <string_view>

namespace Chainkeep {

/// Each byte that is not well-formed UTF-8 becomes a replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Chainkeep
