#include "platform/storage/checksum.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Chainkeep {
namespace {

std::uint32_t Crc32ByTable(std::uint32_t crc, std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

#if defined(__x86_64__)

/// The bytes are folded 64 at a time into four 128-bit remainders, which keep the CRC of what has been
/// read: each is multiplied by x^n mod P, for the n bits that it moves forward, and the next bytes added.
/// The constants are bit-reflected, as zlib's CRC is, and shifted by one for the multiplier's product.
/// They are (x^(512 + 32) mod P, x^(512 - 32) mod P) and the same for 128 bits.
constexpr std::uint64_t FOLD_512_LOW = 0x154442bd4, FOLD_512_HIGH = 0x1c6e41596;
constexpr std::uint64_t FOLD_128_LOW = 0x1751997d0, FOLD_128_HIGH = 0x0ccaa009e;

[[gnu::target("pclmul,sse2")]] __m128i Fold(__m128i remainder, __m128i constants, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(remainder, constants, 0x00);
  const __m128i high = _mm_clmulepi64_si128(remainder, constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

[[gnu::target("pclmul,sse2")]] std::uint32_t Crc32ByFolding(std::string_view bytes, std::uint32_t before) {
  const auto load = [&](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&bytes[at])); };
  // zlib's register starts at the inverse of the CRC before (all ones for none), which is the same as adding
  // that to the first 32 bits.
  const __m128i start = _mm_cvtsi32_si128(static_cast<int>(~before));
  __m128i remainders[4] = {_mm_xor_si128(load(0), start), load(16), load(32), load(48)};
  size_t at = 64;
  const __m128i by512 = _mm_set_epi64x(FOLD_512_HIGH, FOLD_512_LOW);
  for (; at + 64 <= bytes.size(); at += 64) {
    for (int i = 0; i < 4; ++i) remainders[i] = Fold(remainders[i], by512, load(at + 16 * i));
  }
  const __m128i by128 = _mm_set_epi64x(FOLD_128_HIGH, FOLD_128_LOW);
  __m128i remainder = remainders[0];
  for (int i = 1; i < 4; ++i) remainder = Fold(remainder, by128, remainders[i]);
  for (; at + 16 <= bytes.size(); at += 16) remainder = Fold(remainder, by128, load(at));
  // Read as 16 bytes by a register that starts at zero (zlib's starts at the inverse of the value given),
  // the remainder leaves the register that the bytes so far leave.
  char folded[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(folded), remainder);
  return Crc32ByTable(Crc32ByTable(~0u, {folded, sizeof folded}), bytes.substr(at));
}

#endif

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t before) {
#if defined(__x86_64__)
  static const bool canFold = __builtin_cpu_supports("pclmul");
  if (canFold && bytes.size() >= 64) return Crc32ByFolding(bytes, before);
#endif
  return Crc32ByTable(before, bytes);
}

}  // namespace Chainkeep
