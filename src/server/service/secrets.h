#pragma once

#include <string>
#include <string_view>

namespace Chainkeep::Server {

/// Unguessable bytes, in hexadecimal.
std::string RandomHex(int bytes);

/// SHA-256 in hexadecimal: for secrets that are too random to be guessed, such as tokens.
std::string Digest(std::string_view secret);

/// A salted scrypt hash. It takes over a tenth of a second, on purpose.
std::string HashPassword(std::string_view password);
/// The same with the given salt: a new one, or that of a stored hash, which is what to compare it with.
std::string HashPassword(std::string_view password, std::string_view salt);
std::string NewPasswordSalt();
/// Empty for an empty hash, with which a hash made is never the same.
std::string SaltOf(std::string_view hash);
/// In a time that does not tell where they differ.
bool IsSameHash(std::string_view made, std::string_view stored);
/// Takes as long for an empty hash, which nothing matches, as for a real one.
bool MatchesPassword(std::string_view hash, std::string_view password);

}  // namespace Chainkeep::Server
