#pragma once

#include "platform/ui/label.h"
#include "services/help/help_content.h"

namespace Chainkeep {

class Image;

/// One entry of the help list.
class HelpContentButton final : public Component {
 public:
  HelpContentButton(Label& text, Image& icon) : text(text), icon(icon) {}

  /// Makes it stand for a topic, whose page it opens under `parent`.
  void Set(EHelpKind topic, Node& parent);
  void OnClick() { HelpContent::Create(kind, *contentRoot); }

 private:
  Label& text;
  Image& icon;
  EHelpKind kind{};
  Handle<Node> contentRoot;
};

}  // namespace Chainkeep
