/*
 * Keeps a free and a paid amount with a digest of their sum. The methods that change an amount all
 * go through Set, which tests the old digest before it writes the new one.
 */
#include "data/save/payable_property.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/storage/digest.h"

namespace Chainkeep {
namespace {

/// Gifts come from outside, so a sum stops at the limit of an int and never wraps round.
int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

std::string PayableProperty::GetHash(int amount) {
  std::string littleEndian;
  // Low byte first, whatever the machine's own order: 258 gives the bytes 2, 1, 0, 0.
  for (const int shift : {0, 8, 16, 24}) littleEndian += static_cast<char>(amount >> shift);
  return Md5Hex(littleEndian);
}

int PayableProperty::TotalNum() const { return SaturatingAdd(freeNum, paidNum); }

void PayableProperty::AddFree(int amount) { Set(SaturatingAdd(freeNum, amount), paidNum); }

void PayableProperty::AddPaid(int amount) { Set(freeNum, SaturatingAdd(paidNum, amount)); }

void PayableProperty::Set(int free, int paid) {
  // Must come before the parts change, since IsFalsified hashes their present sum. An empty hash
  // means no change yet, not a mismatch; once raised, the flag stays.
  hasFalsified |= !hash.empty() && IsFalsified();
  freeNum = free;
  paidNum = paid;
  hash = GetHash(TotalNum());
}

bool PayableProperty::Consume(int amount) {
  if (TotalNum() < amount) return false;
  const int fromFree = std::min(freeNum, amount);
  // With 30 free and 50 paid, spending 40 takes 30 free and 10 paid and leaves 0 and 40.
  Set(freeNum - fromFree, paidNum - (amount - fromFree));
  return true;
}

int PayableProperty::MakeFree(int amount) {
  const int moved = std::clamp(amount, 0, std::max(paidNum, 0));
  Set(SaturatingAdd(freeNum, moved), paidNum - moved);
  return moved;
}

}  // namespace Chainkeep
