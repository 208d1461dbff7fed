/*
 * Decides from two lists of notice ids in the save data which notices are read and which gifts are
 * still to be paid.
 */
#include "home/notices/news_rules.h"

#include <algorithm>

#include "data/save/save_data.h"

namespace Chainkeep {
namespace {

bool Lists(const std::vector<std::string>& ids, const News& news) {
  return std::ranges::find(ids, news.id) != ids.end();
}

}  // namespace

bool IsRead(const News& news) { return Lists(SaveData::Data().ReadNews(), news); }

void MarkRead(const News& news) {
  // The check keeps each id from being added twice.
  if (!IsRead(news)) SaveData::Data().ReadNews().push_back(news.id);
}

std::vector<News> UnreadFirst(std::vector<News> news) {
  // With A and C read, the order A, B, C, D becomes B, D, A, C.
  std::ranges::stable_partition(news, std::not_fn(IsRead));
  return news;
}

bool HasWaitingGift(const News& news) {
  return news.HasGift() && !Lists(SaveData::Data().ReceivedNewsGifts(), news);
}

bool ReceiveGift(const News& news) {
  if (!HasWaitingGift(news)) return false;
  SaveMainData& data = SaveData::Data();
  data.Diamonds().AddFree(news.giftDiamonds);
  data.Golds().AddFree(news.giftGolds);
  // Recorded before the save, so that the payment and the record are stored together.
  data.ReceivedNewsGifts().push_back(news.id);
  SaveData::TrySaveMain();
  return true;
}

}  // namespace Chainkeep
