#pragma once

#include <string>
#include <vector>

#include "platform/core/node.h"
#include "services/help/help_kind.h"

namespace Chainkeep {

class Label;

std::string HelpTitle(EHelpKind kind);

/// One help page. It slides down over the screen when it is made, and destroys itself once it has left.
class HelpContent final : public Component {
 public:
  /// The page of a topic, covering `parent`.
  static HelpContent& Create(EHelpKind kind, Node& parent);

  /// Slot i of `explanationTexts` gets paragraph i, unless it is null.
  HelpContent(EHelpKind kind, Label& titleText, std::vector<Label*> explanationTexts)
      : kind(kind), titleText(titleText), explanationTexts(std::move(explanationTexts)) {}

  void Exit();
  /// Emits once, when the page has left.
  const Stream<>& OnExit() const { return onExit; }

 private:
  void Awake() override;

  EHelpKind kind;
  Label& titleText;
  std::vector<Label*> explanationTexts;
  Subject<> onExit;
  bool isLeaving = false;
};

}  // namespace Chainkeep
