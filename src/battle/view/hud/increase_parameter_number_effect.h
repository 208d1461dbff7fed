#pragma once

#include "battle/engine/battle_view.h"
#include "framework/core/singleton.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Chainkeep {

/// The label that counts up a unit's raised stats over it, one after another. It destroys itself when it is
/// done or its unit is gone.
class IncreaseParameterNumberEffect final : public Component {
 public:
  IncreaseParameterNumberEffect(Node& animationRoot, Image& iconImage, Label& percentText)
      : animationRoot(animationRoot), iconImage(iconImage), percentText(percentText) {}

  void Set(const StatIncreases& increases, Node& follow);

  void LateUpdate() override;

 private:
  Node& animationRoot;
  Image& iconImage;
  Label& percentText;
  Handle<Node> followFighter;
};

class IncreaseParameterNumberEffectManager final
    : public Tova::SingletonComponent<IncreaseParameterNumberEffectManager> {
 public:
  explicit IncreaseParameterNumberEffectManager(Node& parent) : parent(parent) {}

  IncreaseParameterNumberEffect& Birth() const;

 private:
  Handle<Node> parent;
};

}  // namespace Chainkeep
