/*
 * Makes random hex strings and digests, and hashes and checks passwords, all with OpenSSL. A
 * password hash is a single string of scheme, random salt and hash, parted by '$', so a stored one
 * carries what is needed to check it. To check a password, MatchesPassword takes that head with
 * SaltOf, hashes again with it and compares the two strings whole.
 */
#include "server/service/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Chainkeep::Server {
namespace {

// Stored hashes depend on these; another cost needs another scheme name.
constexpr std::string_view SCHEME = "scrypt-15-8-1$";
constexpr std::uint64_t SCRYPT_COST = 1 << 15;
constexpr std::uint64_t SCRYPT_BLOCK_SIZE = 8;
// Scrypt needs about 128 * 32768 * 8 bytes, or 32 MiB, for a hash. OpenSSL fails the call if this
// limit is lower than the need, so a higher cost may have to raise it.
constexpr std::uint64_t SCRYPT_MAX_MEMORY_BYTES = 64 << 20;
constexpr int SALT_BYTES = 16;

using Hash = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

void Check(int result) {
  // These calls return 1 for success; 0 and negative values are both failures.
  if (result != 1) throw std::runtime_error("OpenSSL failed");
}

std::string Hex(std::span<const unsigned char> bytes) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
  return text;
}

}  // namespace

// Two digits for each byte, so 16 bytes give 32 characters.
std::string RandomHex(int bytes) {
  std::vector<unsigned char> random(bytes);
  Check(RAND_bytes(random.data(), bytes));
  return Hex(random);
}

std::string Digest(std::string_view secret) {
  Hash hash;
  Check(EVP_Digest(secret.data(), secret.size(), hash.data(), nullptr, EVP_sha256(), nullptr));
  return Hex(hash);
}

std::string HashPassword(std::string_view password) { return HashPassword(password, NewPasswordSalt()); }

// The salt is the head of the result: the scheme and the random part.
std::string HashPassword(std::string_view password, std::string_view salt) {
  Hash hash;
  Check(EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), SCRYPT_COST, SCRYPT_BLOCK_SIZE, 1, SCRYPT_MAX_MEMORY_BYTES, hash.data(),
                       hash.size()));
  return std::string(salt) + '$' + Hex(hash);
}

std::string NewPasswordSalt() { return std::string(SCHEME) + RandomHex(SALT_BYTES); }

// Cuts at the last '$', as the scheme ends in one itself: "scrypt-15-8-1$ab$cd" gives
// "scrypt-15-8-1$ab".
std::string SaltOf(std::string_view hash) { return std::string(hash.substr(0, hash.rfind('$'))); }

bool IsSameHash(std::string_view made, std::string_view stored) {
  // The sizes are compared first because CRYPTO_memcmp reads the same length from both. Its time
  // doesn't depend on where the bytes differ.
  return made.size() == stored.size() && CRYPTO_memcmp(made.data(), stored.data(), stored.size()) == 0;
}

bool MatchesPassword(std::string_view hash, std::string_view password) {
  return IsSameHash(HashPassword(password, SaltOf(hash)), hash);
}

}  // namespace Chainkeep::Server
