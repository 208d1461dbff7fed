/*
 * Makes hexadecimal text from 16-byte blocks, either a digest of given bytes or random ones marked
 * as a GUID; both throw when the library or system cannot deliver.
 */
#include "platform/storage/digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/random.h>

namespace Chainkeep {
namespace {

using Block = std::array<unsigned char, 16>;

std::string Hex(const Block& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  Block digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return Hex(digest);
}

std::string NewGuid() {
  Block bytes{};
  if (getentropy(bytes.data(), bytes.size()) != 0) throw std::runtime_error("No source of randomness");
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4 and variant 1 of RFC 4122.
  // Keeps the low six bits and sets the top two to 10, so 0xff becomes 0xbf.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  std::string text = Hex(bytes);
  // Positions count the hyphens already inserted, so they must ascend to give groups of
  // 8-4-4-4-12.
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

}  // namespace Chainkeep
