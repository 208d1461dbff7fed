#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "home/store/daily_item.h"
#include "home/store/store_faces.h"

namespace Chainkeep {

class DialogFrame;
class ThemedButton;

/// Buys or takes one daily item, and stays open to show that it is the player's.
class StoreConfirmDialog final : public Tova::SingletonComponent<StoreConfirmDialog> {
 public:
  static constexpr float OPEN_SECONDS = 0.25f, CLOSE_SECONDS = 0.2f;

  struct Parts {
    DialogFrame& frame;
    DealFace deal;
    FreeItemFace freeItem;
    Node &dealItemObject, &freeItemObject;
    /// With a currency's icon, which is hidden for a free item.
    ThemedButton& confirmButton;
    Label& purchasedText;
  };

  explicit StoreConfirmDialog(Parts parts) : parts(parts) {}

  void Show(Store::DailyItem item);
  void OnClickConfirm();
  void OnClickClose() const;
  /// Does nothing unless it is open.
  void Close() const;
  /// Each item that was bought or taken.
  const Stream<Store::DailyItem>& OnConfirmed() const { return onConfirmed; }

 private:
  void doAwake() override;
  void ShowPrice() const;
  void ShowGain() const;

  Parts parts;
  std::optional<Store::DailyItem> dailyItem;
  Subject<Store::DailyItem> onConfirmed;
};

}  // namespace Chainkeep
