#pragma once

#include <vector>

#include "data/progress/news.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class Image;
class Label;
class ScrollView;

/// One entry of the list of notices. Its node carries a Button.
class NewsSelectButton final : public Component {
 public:
  struct Parts {
    Image& plate;
    Label& text;
    Node &newMark, &giftMark;
  };

  explicit NewsSelectButton(Parts parts) : parts(parts) {}

  /// Shows the notice as the save record has it now: read or not, with or without a gift to take.
  void Show(const News& news) const;

 private:
  Parts parts;
};

/// The list of the backend's notices, the unread ones first. It is fetched afresh at each visit.
class NoticeSceneManager final : public Tova::SingletonComponent<NoticeSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Notice";

  struct Parts {
    ScrollView& list;
    /// Makes a NewsSelectButton.
    Template entryTemplate;
    /// Speaks for the list while it is empty.
    Label& statusText;
  };

  explicit NoticeSceneManager(Parts parts) : parts(std::move(parts)) {}

  void Enter();
  void Exit();
  const Stream<>& OnExit() const { return onExit; }

 private:
  void doAwake() override;
  Task<> Load();
  void AddEntry(const News& news);

  Parts parts;
  /// Replacing it drops the answer to an earlier visit.
  Task<> loading;
  Subject<> onExit;
};

/// Also adds the dialog of a notice to the shared dialogs.
void BuildNoticeScene(Node& scene);
/// A roofed board on two posts in `body`, with the instructor at its foot; the notices go on the board.
Node& AddNoticeBoard(Node& body);

}  // namespace Chainkeep
