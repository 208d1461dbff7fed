/*
 * Runs the board of notices from opening to closing. Entering clears the old entries and starts a
 * fetch, whose answer fills the list or leaves a status text in its place. A tap on an entry opens
 * the shared dialog and marks the notice read, after which the entry redraws itself from its own
 * copy of the notice. The back key leads to the same exit as a direct call, and the exit event
 * starts the home counters rolling after a delay.
 */
#include "home/notices/notice_scene_manager.h"

#include "collection/collection_home.h"
#include "data/backend/backend_manager.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "home/notices/information_scroll_dialog.h"
#include "home/notices/news_rules.h"
#include "platform/core/timers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

constexpr Color READ_TINT = Color::Hex(0xcfc2d6);
/// Seconds from a tap until its entry looks read, and from closing until the counters show the gifts.
constexpr float READ_DELAY = 1, COUNTER_DELAY = 0.8f;

}  // namespace

void NewsSelectButton::Show(const News& news) const {
  parts.text.SetText(news.title);
  parts.plate.SetTint(IsRead(news) ? READ_TINT : WHITE);
  parts.newMark.SetActive(!IsRead(news));
  parts.giftMark.SetActive(HasWaitingGift(news));
}

void NoticeSceneManager::doAwake() {
  Tova::LayerManager::Instance().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, [this] { Exit(); });
  onExit.Delay(COUNTER_DELAY).Subscribe(*this, [] { Service<ICollectionHome>().RollCounters(); });
}

void NoticeSceneManager::Enter() {
  Tova::PlaySe("click");
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  // Entries of the last visit go before the fetch starts, so they can't stand beside the
  // connecting text or be doubled by the new answer.
  for (Node& entry : parts.list.Content().Children()) entry.Destroy();
  loading = Load();
}

void NoticeSceneManager::Exit() {
  Tova::PlaySe("slide");
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
  onExit.Emit();
}

Task<> NoticeSceneManager::Load() {
  parts.statusText.SetText(Tova::GetText("connecting"));
  // None when the server could not be asked, which must not read as an empty board.
  const std::optional<std::vector<News>> news = co_await FromCallback<std::optional<std::vector<News>>>(
      [](auto answer) { BackendManager::Instance().GetNews(answer, [answer](const auto&) { answer({}); }); });
  // Only a failed request ends here; a board without notices goes on and gets a text of its own.
  if (!news) {
    parts.statusText.SetText(Tova::GetText("notice_failed"));
    co_return;
  }

  // Also clears the connecting text once there are entries to show.
  parts.statusText.SetText(news->empty() ? Tova::GetText("notice_none") : "");
  for (const News& notice : UnreadFirst(*news)) AddEntry(notice);
  parts.list.SetOffset(0);
}

void NoticeSceneManager::AddEntry(const News& news) {
  Node& node = parts.list.Content().Instantiate(news.id, parts.entryTemplate);
  auto& entry = node.Require<NewsSelectButton>();
  entry.Show(news);

  InformationScrollDialog& dialog = InformationScrollDialog::Instance();
  const Stream<>& clicked = node.Require<Button>().Clicked();
  // The notice is captured by value, since the fetched list ends with Load while the entry can
  // still be tapped.
  clicked.Subscribe(entry, [&dialog, news] {
    dialog.Show(news);
    MarkRead(news);
  });
  // The gift event doesn't say which notice it belongs to, so each entry redraws at any gift.
  // After a tap the redraw waits for READ_DELAY, by which time MarkRead has run.
  clicked.Delay(READ_DELAY).Merge(dialog.OnGiftReceived()).Subscribe(entry, [&entry, news] {
    entry.Show(news);
  });
}

}  // namespace Chainkeep
