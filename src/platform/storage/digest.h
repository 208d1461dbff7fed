#pragma once

#include <string>
#include <string_view>

namespace Chainkeep {

/// The MD5 digest of the bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// A random GUID in its hyphenated lower-case form. It serves as a credential, so it comes from the system's
/// secure source and never from a seeded generator.
std::string NewGuid();

}  // namespace Chainkeep
