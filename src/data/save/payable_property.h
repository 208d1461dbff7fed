#pragma once

#include <string>

#include "platform/storage/record.h"

namespace Chainkeep {

/// An amount of one currency, in a free part that was earned in play and a paid part, with a digest of the
/// total beside them.
class PayableProperty {
 public:
  static std::string GetHash(int amount);

  int TotalNum() const;
  int FreeNum() const { return freeNum; }
  int PaidNum() const { return paidNum; }
  /// Empty until the first change.
  const std::string& Hash() const { return hash; }
  bool IsFalsified() const { return hash != GetHash(TotalNum()); }
  /// Whether a change ever found an amount that did not match its digest.
  bool HasFalsified() const { return hasFalsified; }

  void AddFree(int amount);
  void AddPaid(int amount);
  void Set(int free, int paid);
  /// Spends the free part first. False, with nothing spent, if there is too little.
  bool Consume(int amount);
  /// Moves up to `amount` of the paid part to the free part, the total staying; returns how many moved.
  int MakeFree(int amount);

 private:
  int freeNum = 0;
  int paidNum = 0;
  std::string hash;
  bool hasFalsified = false;

  CHAINKEEP_PRIVATE_RECORD(PayableProperty, freeNum, paidNum, hash, hasFalsified)
};

}  // namespace Chainkeep
