#pragma once

#include "data/progress/news.h"
#include "platform/core/node.h"
#include "platform/core/stream.h"

namespace Chainkeep {

// A plainer notice screen, which needs neither start-up nor the mode bar. The game itself shows the
// NoticeSceneManager; this one is the developers' scene "News".

class CanvasGroup;
class Image;
class Label;
class ScrollView;
class Sprite;

/// Stands for one notice in the list.
class NewsView : public Component {
 public:
  virtual void ReceiveNews(const News& news) = 0;
  virtual const Stream<News>& Selected() const = 0;
  virtual void SetRead() = 0;
};

/// Shows a whole notice.
class NewsDetailView : public Component {
 public:
  virtual void Show(const News& news) = 0;
  /// When the player is done with it.
  virtual const Stream<News>& Read() const = 0;
};

/// An entry with a title and a date, which goes away once it has been read.
class NewsButton final : public NewsView {
 public:
  NewsButton(Label& titleText, Label& timestampText) : titleText(titleText), timestampText(timestampText) {}

  void ReceiveNews(const News& news) override;
  const Stream<News>& Selected() const override { return selected; }
  void SetRead() override { GetNode().Destroy(); }
  void ButtonPushed() const { selected.Emit(newsItem); }

 private:
  Label &titleText, &timestampText;
  News newsItem;
  Subject<News> selected;
};

/// A panel that rises into view, and marks its notice read when it is closed.
class NewsDetailPanel final : public NewsDetailView {
 public:
  struct Parts {
    Label &titleText, &bodyText, &timestampText;
    /// Above the text, once the notice's picture has come.
    Image& picture;
    ScrollView& scroll;
    CanvasGroup& canvasGroup;
  };

  explicit NewsDetailPanel(Parts parts) : parts(parts) {}

  void Show(const News& news) override;
  const Stream<News>& Read() const override { return read; }
  void OnCloseButtonPushed();

 private:
  void SetPicture(const Sprite& sprite);

  Parts parts;
  News currentNews;
  Subject<News> read;
};

/// Logs in by itself and lists the unread notices.
class NewsSceneManager final : public Component {
 public:
  /// `viewTemplate` makes a NewsView.
  NewsSceneManager(Node& layoutContent, Template viewTemplate, NewsDetailView& detailView)
      : layoutContent(layoutContent), viewTemplate(std::move(viewTemplate)), detailView(detailView) {}

 private:
  void Start() override;
  void AddView(const News& news);

  Node& layoutContent;
  Template viewTemplate;
  NewsDetailView& detailView;
};

void BuildNewsScene(Node& scene);

}  // namespace Chainkeep
