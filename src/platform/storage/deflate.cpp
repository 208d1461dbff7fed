/*
 * Packs and unpacks raw Deflate streams in memory with zlib: packing takes one call into a buffer
 * of sufficient size, unpacking goes block by block under a size limit.
 */
#include "platform/storage/deflate.h"

#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Chainkeep {
namespace {

// Negative window bits make zlib leave out its header and checksum, and both directions must agree
// on this.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

}  // namespace

std::vector<std::uint8_t> Deflate(std::string_view text) {
  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(text.data()),
                  .avail_in = static_cast<uInt>(text.size())};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const StreamGuard guard(&stream, deflateEnd);
  // The bound depends on the stream's settings, so it is asked after initialisation; it lets a
  // single finishing call suffice.
  std::vector<std::uint8_t> bytes(deflateBound(&stream, text.size()));
  stream.next_out = bytes.data();
  stream.avail_out = static_cast<uInt>(bytes.size());
  deflate(&stream, Z_FINISH);
  bytes.resize(stream.total_out);
  return bytes;
}

std::optional<std::string> Inflate(std::span<const std::uint8_t> bytes, size_t maxSize) {
  z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
  if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
  const StreamGuard guard(&stream, inflateEnd);
  std::string text;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    char block[1 << 14];
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends early, or is empty, stops making progress and fails here. The limit is
    // checked before appending: with 20000, a first full block of 16384 bytes passes and a second
    // is refused.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > maxSize) return std::nullopt;
    text.append(block, sizeof block - stream.avail_out);
  }
  return text;
}

}  // namespace Chainkeep
