#pragma once

#include <vector>

#include "data/progress/news.h"

namespace Chainkeep {

// What the save record remembers of the notices.

bool IsRead(const News& news);
/// It is stored with the next save.
void MarkRead(const News& news);
/// Both groups keep their order.
std::vector<News> UnreadFirst(std::vector<News> news);

bool HasWaitingGift(const News& news);
/// Pays the gift and saves. False, with nothing paid, unless one was waiting.
bool ReceiveGift(const News& news);

}  // namespace Chainkeep
