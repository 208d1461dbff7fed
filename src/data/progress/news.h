#pragma once

#include <chrono>
#include <string>

namespace Chainkeep {

/// One notice from the backend, which may carry a picture and a one-time gift.
struct News {
  bool HasGift() const { return giftDiamonds > 0 || giftGolds > 0; }

  std::string id;
  std::string title;
  std::string body;
  std::string imageKey;  ///< Blank for none.
  int giftDiamonds = 0;
  int giftGolds = 0;
  std::chrono::sys_time<std::chrono::milliseconds> timestamp;
};

}  // namespace Chainkeep
