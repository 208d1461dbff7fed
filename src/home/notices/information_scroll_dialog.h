#pragma once

#include "data/progress/news.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class Button;
class DialogFrame;
class Image;
class Label;
class ScrollView;
class Sprite;

/// One notice, opened: its text, its picture once that has arrived, and its gift.
class InformationScrollDialog final : public Tova::SingletonComponent<InformationScrollDialog> {
 public:
  static constexpr float OPEN_SECONDS = 0.25f, CLOSE_SECONDS = 0.2f;

  struct Parts {
    DialogFrame& frame;
    Label& titleText;
    ScrollView& scroll;
    Image& image;
    Label& bodyText;
    /// Holds the four below.
    Node& gift;
    /// Each is the amount within a counter.
    Label &diamondText, &goldText;
    Button& button;
    /// Takes the button's place.
    Node& receivedMark;
  };

  explicit InformationScrollDialog(Parts parts) : parts(parts) {}

  void Show(const News& news);
  void OnClickClose();
  const Stream<>& OnGiftReceived() const { return onGiftReceived; }

 private:
  void doAwake() override;
  void SetSprite(const Sprite& sprite);
  void SetGift(const News& news);
  void ShowGiftWaiting(bool isWaiting);

  Parts parts;
  /// Ends when another notice is shown, so that nothing meant for this one reaches it.
  Lifetime showing;
  Subject<> onGiftReceived;
};

}  // namespace Chainkeep
