#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "home/quests/quest_book.h"

namespace Chainkeep {

class Label;
class QuestView;
class TabBar;

/// The quest screen: the achievements and the day's quests in two lists side by side. It keeps the QuestBook
/// for as long as the game runs.
class QuestSceneManager final : public Tova::SingletonComponent<QuestSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Quest";

  /// Where a list's rows go, and the badge on its tab.
  struct List {
    Node &rows, &badge;
  };

  struct Parts {
    List achievements, daily;
    /// Makes a QuestView.
    Template rowTemplate;
    /// The achievements' tab, then the daily one.
    TabBar& tabs;
    /// The strip that holds both lists, each as wide as itself.
    Node& questsParent;
    Label& questKindName;
  };

  explicit QuestSceneManager(Parts parts) : parts(std::move(parts)) {}

  void Enter();
  void Exit();
  const Stream<>& OnExit() const { return onExit; }

  const QuestBook& Book() const { return *book; }
  bool HasReceivableReward() const { return book->HasReceivableReward(); }

 private:
  void doAwake() override;
  void AddRows(const QuestBook::Quests& quests, Node& parent);
  void ShowList(bool isDaily);
  void UpdateBadges() const;

  Parts parts;
  std::optional<QuestBook> book;
  std::vector<QuestView*> views;
  Subject<> onExit;
};

/// Load it after every screen whose events the quests count.
void BuildQuestScene(Node& scene);

}  // namespace Chainkeep
