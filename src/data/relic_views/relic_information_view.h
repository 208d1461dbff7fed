#pragma once

#include "data/kinds/relic_kind.h"
#include "platform/core/node.h"

namespace Chainkeep {

class CanvasGroup;
class Graphic;
class Image;
class Label;
struct RelicData;

/// What every description of a relic is made of.
struct RelicFace {
  /// Fills in all but the level.
  void Show(const RelicData& relic, int level) const;

  Image& image;
  Label &nameText, &levelText, &explanationText;
};

/// A relic in detail. `level` counts the copies beyond the first. A relic on offer shows the level that
/// taking it leads to, from the level held if there is one: there `level` counts the copies already held.
class RelicInformationView final : public Component {
 public:
  explicit RelicInformationView(RelicFace face, bool onOffer = false) : face(face), onOffer(onOffer) {}

  void Set(ERelicKind kind, int level);
  /// Null until it is set.
  const RelicData* Data() const { return data; }

 private:
  RelicFace face;
  bool onOffer;
  const RelicData* data = nullptr;
};

/// A relic in detail over a darkened screen, for one showing. A tap closes it, and then it destroys itself.
class RelicInformationPopUp final : public Component {
 public:
  /// A fresh pop-up that covers `parent`. Set it, then show it.
  static RelicInformationPopUp& Create(Node& parent);

  RelicInformationPopUp(Graphic& bg, CanvasGroup& canvasGroup, RelicInformationView& informationView)
      : bg(bg), canvasGroup(canvasGroup), informationView(informationView) {}

  void Set(ERelicKind kind, int level) { informationView.Set(kind, level); }
  void Show();
  void Hide();

 private:
  Graphic& bg;
  CanvasGroup& canvasGroup;
  RelicInformationView& informationView;
  bool isHiding = false;
};

}  // namespace Chainkeep
