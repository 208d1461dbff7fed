/*
 * Logs in, fetches the notices and makes an entry for each unread one. A tapped entry emits its
 * notice, which the manager passes to the detail view. Closing the panel marks the notice read and
 * emits it in turn, and the entry with the same id then removes itself.
 */
#include "home/notices/news_scene_manager.h"

#include "data/backend/backend_images_manager.h"
#include "data/backend/backend_manager.h"
#include "framework/core/config.h"
#include "home/notices/news_rules.h"
#include "home/notices/notice_picture.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

constexpr float SLIDE_SECONDS = 0.5f, LOWERED_Y = -50;

// The zone offset is added before the time is cut down to days, so the date is the player's own:
// 23:30 with an offset of nine hours falls on the next day. In Japanese the year comes first and
// the fifth of March ends in 03/05; otherwise it begins with 3/5 and the year comes last.
std::string ShortDate(const News& news) {
  const std::chrono::year_month_day date(
      floor<std::chrono::days>(news.timestamp + Service<Device>().zoneOffset));
  return fmt::format(fmt::runtime(Tova::Config::IsJP() ? "{0}/{1:02}/{2:02}" : "{1}/{2}/{0}"),
                     static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace

void NewsButton::ReceiveNews(const News& news) {
  newsItem = news;
  titleText.SetText(news.title);
  timestampText.SetText(ShortDate(news));
}

void NewsDetailPanel::Show(const News& news) {
  currentNews = news;
  GetNode().SetActive(true);
  parts.titleText.SetText(news.title);
  parts.bodyText.SetText(news.body);
  parts.timestampText.SetText(ShortDate(news));
  SetPicture({});
  parts.scroll.SetOffset(0);
  TweenAnchoredMove(GetNode(), Vec2(0), SLIDE_SECONDS).From(Vec2(0, LOWERED_Y)).SetEase(EEase::outQuint);
  TweenAlpha(parts.canvasGroup, 1, SLIDE_SECONDS).From(0.f);

  if (news.imageKey.find_first_not_of(" \t\r\n") == std::string::npos) return;
  BackendImagesManager::Instance().GetImage(news.imageKey,
                                            [self = Handle(*this), id = news.id](const Sprite& sprite) {
                                              // The picture may arrive after the panel is gone or
                                              // shows another notice; in both cases it is dropped.
                                              if (self && self->currentNews.id == id)
                                                self->SetPicture(sprite);
                                            });
}

void NewsDetailPanel::SetPicture(const Sprite& sprite) {
  ShowNoticePicture(parts.picture, sprite, parts.scroll.GetNode().Size().x);
}

void NewsDetailPanel::OnCloseButtonPushed() {
  TweenAnchoredMove(GetNode(), Vec2(0, LOWERED_Y), SLIDE_SECONDS).SetEase(EEase::inOutQuint);
  // The node stays active until the fade ends, or the closing motion would not be seen. Marking
  // the notice read does not wait for that.
  TweenAlpha(parts.canvasGroup, 0, SLIDE_SECONDS).OnComplete([this] { GetNode().SetActive(false); });
  MarkRead(currentNews);
  read.Emit(currentNews);
}

void NewsSceneManager::Start() {
  // The answer can come after this scene has gone, hence the handle. The login callback holds its
  // own copy of this function, because Start has returned by then.
  const auto list = [self = Handle(*this)](const std::vector<News>& all) {
    for (const News& news : all) {
      if (self && !IsRead(news)) self->AddView(news);
    }
  };
  BackendManager::Instance().LogIn(true, [list] { BackendManager::Instance().GetNews(list); });
}

void NewsSceneManager::AddView(const News& news) {
  // The template must have added a NewsView to the node, as BuildEntry does with NewsButton.
  auto& view = layoutContent.Instantiate(news.id, viewTemplate).Require<NewsView>();
  view.ReceiveNews(news);
  view.Selected().Subscribe(*this, [this](const News& selected) { detailView.Show(selected); });
  // Bound to the entry, since the handler refers to it and the entry is destroyed once read. Each
  // entry hears of every notice that is closed, so it compares ids.
  detailView.Read().Subscribe(view, [&view, id = news.id](const News& done) {
    if (done.id == id) view.SetRead();
  });
}

}  // namespace Chainkeep
