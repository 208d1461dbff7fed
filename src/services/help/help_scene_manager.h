#pragma once

#include <functional>

#include "framework/core/singleton.h"
#include "services/help/help_content.h"

namespace Chainkeep {

class ScrollView;

/// The help screen: a list of topics, each of which opens its page.
class HelpSceneManager final : public Tova::SingletonComponent<HelpSceneManager> {
 public:
  using EHelpKind = Chainkeep::EHelpKind;

  static constexpr const char* LAYER_NAME = "Help";

  /// `buttonTemplate` makes a HelpContentButton; the entries become the content of `scrollRect`.
  HelpSceneManager(Template buttonTemplate, ScrollView& scrollRect)
      : buttonTemplate(std::move(buttonTemplate)), scrollRect(scrollRect) {}

  void Enter();
  void Exit();
  /// Closes an open page, or else the screen.
  void OnBack();
  /// Opens one page without the list, usually under PopUpRoot::Front(). `onExit` runs once it has left.
  void ShowContent(EHelpKind kind, Node& parent, std::function<void()> onExit);

 private:
  void Start() override;

  Template buttonTemplate;
  ScrollView& scrollRect;
};

void BuildHelpScene(Node& scene);

}  // namespace Chainkeep
