#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class Button;
class CardInformationView;
class CardSelector;

/// Watches a selection in which no kind may come twice: it shows each pick in detail, and warns and disables
/// the go button while two picks are of one kind.
class SelectInreritanceSceneManager final : public Component {
 public:
  struct Parts {
    CardInformationView& cardInformationView;
    CardSelector& cardSelector;
    Node& sameWarningObject;
    Button& goButton;
  };

  explicit SelectInreritanceSceneManager(Parts parts) : parts(parts) {}

 private:
  void Start() override;
  void OnChangedSelectCard() const;

  Parts parts;
};

}  // namespace Chainkeep
