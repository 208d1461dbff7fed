#pragma once

#include "data/kinds/relic_kind.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

class Image;
class Label;

std::string RelicLevelText(int copies);

/// A relic's picture.
class RelicIconView : public Component {
 public:
  explicit RelicIconView(Image& image) : image(image) {}

  void Set(ERelicKind newKind);
  ERelicKind Kind() const { return kind; }

 private:
  Image& image;
  ERelicKind kind = ERelicKind::none;
};

/// A relic's picture with its level, which counts the copies beyond the first and is shown plus one.
class RelicLevelIconView final : public RelicIconView, public IClickHandler {
 public:
  RelicLevelIconView(Image& image, Label& levelText) : RelicIconView(image), levelText(levelText) {}

  void Set(ERelicKind newKind, int newLevel);
  void SetLevel(int newLevel);
  int Level() const { return level; }
  /// Pulses once, `speedScale` times as fast.
  void Play(int speedScale = 1);

  const Stream<Handle<RelicLevelIconView>>& OnClickObservable() const { return onClick; }
  void OnPointerClick(const PointerEvent&) override { onClick.Emit(*this); }

 private:
  Label& levelText;
  int level = 0;
  Tween sequence;
  Subject<Handle<RelicLevelIconView>> onClick;
};

}  // namespace Chainkeep
