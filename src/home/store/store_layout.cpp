/*
 * Builds the store: a scrolling page of three shelves with two buttons between them, and the
 * dialog for the daily items. AddPlate makes the common frame of an item, and the functions that
 * call it fill its stage with a picture and attach the component that later receives the data. A
 * tap on a daily item opens the dialog, while boxes and gold packs run their own Purchase. The
 * dialog is made before the items because the daily ones keep a reference to it in their handlers,
 * and the store's manager comes last because it takes references to them all.
 */
#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "collection/collection_home.h"
#include "data/dialogs/common_dialog_layout.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "home/store/store_confirm_dialog.h"
#include "home/store/store_items.h"
#include "home/store/store_scene_manager.h"
#include "theme/double_tap.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// Both are 220 wide, so three columns with gaps of 10 take 680 on every shelf.
constexpr Vec2 DAILY_CELL{220, 348}, GOODS_CELL{220, 296};

// Looked up again at each tap, so a handler made when the scene was built still reaches the
// current save.
Store::StoreDailyData& Lineup() { return SaveData::Data().StoreDaily(); }

/// 200 x 280 at scale 1, in the middle of `parent`.
DealFace AddDealFace(Node& parent, float scale, Label& nameText) {
  const auto tile = AddFighterTile(parent).Scale(scale);
  const auto rarity =
      AddPanel(tile, "RarityPlate", EPanel::flat).Wide(16).Height(34).Top(-2).Tint(Theme::OUTLINE);
  const auto level = AddPanel(tile, "LevelPlate", EPanel::well).Size(78, 36).BottomLeft(12, 68);
  return {.tile = tile,
          .nameText = nameText,
          .rarityText = AddLabel(rarity, "Rarity", {}, Theme::Outlined(24)).Stretch({8, 0}).OneLine(),
          .numberText = AddLabel(tile, "Quantity", {}, Theme::Outlined(38))
                            .Width(94)
                            .BottomRight(10, 60)
                            .AlignRight()
                            .OneLine()
                            .Tint(Theme::GOLD),
          .levelText = AddLabel(level, "Level", {}, Theme::Outlined(24)).Stretch({6, 0}).OneLine(),
          .progressBar = AddCardCountBar(tile->Strip()).Stretch(1)};
}

FreeItemFace AddFreeItemFace(Node& parent, float scale, Label& nameText) {
  const auto face = AddNode(parent, "Gift").Scale(scale);
  AddRays(face).Size(250).At(0, 20);
  return {.rewardImage = AddPicture(face, "Picture").Size(200).At(0, 24),
          .nameText = nameText,
          .numText = AddLabel(face, "Quantity", {}, Theme::TITLE).Width(200).At(0, -100).Tint(Theme::GOLD)};
}

/// A plate on a shelf, with the item's name at its top and room for its picture.
struct Plate {
  Widget<ThemedButton> button;
  Node& stage;
  Label& nameText;
  StoreSlot slot;
};

/// Without a currency it is free.
Plate AddPlate(Node& shelf, std::string name, std::string_view currencyIcon) {
  // This one flag picks the tag's image, leaves out the currency's icon and chooses the words for
  // the price and for the purchased mark.
  const bool isFree = currencyIcon.empty();
  const auto plate = AddPanel(shelf, std::move(name), EPanel::plate).With<ThemedButton>();
  // The caller fills the stage after the whole plate has been made. Adding the node here still
  // keeps its place among the children, ahead of the name, the tag, the veil and the mark.
  Node& stage = AddNode(plate, "Stage").At(0, 16);
  Label& nameText = AddLabel(plate, "Name", {}, Theme::Inked(24)).Wide(12).Top(8).OneLine();
  const auto tag = AddImage(plate, "Price", isFree ? "ui/button_primary" : "ui/button_gold");
  const auto price = AddRow(tag.Wide(12).Height(62).Bottom(14), "Row", {.spacing = 4}).Height(44).At(0, 4);
  if (!isFree) AddPicture(price, "Icon", currencyIcon).Size(42);
  Label& priceText = AddLabel(price, "Value", isFree ? "$$store_free" : "", Theme::BODY).AutoWidth();
  Node& veil = AddPanel(plate, "Veil", EPanel::flat).Stretch(2).Tint(Theme::OUTLINE.WithAlpha(0.1f));
  const auto mark =
      AddLabel(plate, "Purchased", isFree ? "$$obtained" : "$$purchased").Wide(12).Bottom(26).OneLine();
  // The check is a child of the mark, so SetPurchased shows and hides both by switching the mark
  // alone.
  AddPicture(mark.Hidden(), "Check", "icons/check").Size(120).At(0, 150);
  // The inner braces fill StoreSlot by position: the tag is priceObject, the mark purchasedObject
  // and the veil invalidImage. All three are taken as nodes, so a swapped pair would show the
  // wrong part at the wrong time.
  return {plate, stage, nameText, {plate, priceText, tag, mark, veil}};
}

StoreGoods AddGoods(const Plate& plate) {
  return {plate.slot, AddPicture(plate.stage, "Picture").Size(184), plate.nameText};
}

Node& AddShelf(Node& list, std::string name, std::string_view title, Vec2 cell) {
  // The name is still needed for the grid, so it is moved only in the next statement.
  AddSectionTitle(list, name + "Title", title);
  return AddGrid(list, std::move(name), {.cell = cell, .spacing = {10, 12}, .columns = 3, .fit = true});
}

Widget<ThemedButton> AddShelfButton(Node& list, std::string name, std::string_view icon,
                                    std::string_view text) {
  Node& row = AddNode(list, name + "Row").Height(84);
  return AddButton(row, std::move(name), icon, text, EButton::secondary).Size(360, 84);
}

StoreConfirmDialog& AddConfirmDialog() {
  // The dialog lives below the common dialog layer and not on the store's screen, so that layer
  // has to exist before the store is built.
  DialogFrame& frame =
      AddDialogFrame(Tova::LayerManager::Instance().Find(DialogLayer::LAYER_NAME).GetNode(), "StoreConfirm");
  frame.openSeconds = StoreConfirmDialog::OPEN_SECONDS;
  frame.closeSeconds = StoreConfirmDialog::CLOSE_SECONDS;
  Node& window = Widget(frame.Panel()).Width(580);
  // The deal's face and the gift's face share this label. Show sets only one of them for an item,
  // so the name is the one of the face on view.
  Label& nameText = AddRibbon(window, "Name", {}).Width(470).Top(-36).Floating();
  const auto close = AddCloseButton(window).TopRight(-18, -22).Floating().Sound("");
  // Show activates either this node or the gift and hides the other; the footer below serves both.
  Node& deal = AddNode(window, "Deal").Height(400);
  Node& gift = AddNode(window, "Free").Height(360);
  Node& footer = AddNode(window, "Footer").Height(104);
  const auto confirm =
      AddPriceButton(footer, "Confirm", "icons/gold", {}, {}, EButton::primary).Size(340, 104).Sound("");

  // At a scale of 1.4 the 200 x 280 tile takes 280 x 392, which just fits the 400 of its node. A
  // larger scale needs a higher node.
  auto& dialog = frame.GetNode().Add<StoreConfirmDialog>(StoreConfirmDialog::Parts{
      .frame = frame,
      .deal = AddDealFace(deal, 1.4f, nameText),
      .freeItem = AddFreeItemFace(gift, 1.4f, nameText),
      .dealItemObject = deal,
      .freeItemObject = gift,
      .confirmButton = confirm,
      .purchasedText = AddLabel(footer, "Purchased", {}, Theme::TITLE).Wide().Tint(Theme::GREEN)});
  confirm.OnClick(dialog, [&dialog] { dialog.OnClickConfirm(); });
  close.OnClick(dialog, [&dialog] { dialog.OnClickClose(); });
  return dialog;
}

StoreDailyFreeItem& AddFreeItem(Node& shelf, StoreConfirmDialog& dialog) {
  const Plate plate = AddPlate(shelf, "FreeItem", {});
  // The DailyItem is made at the tap and points into the lineup, so buying it in the dialog marks
  // the saved record itself.
  plate.button.OnClick(dialog, [&dialog] { dialog.Show(Store::DailyItem(Lineup().freeItemData)); });
  return plate.button.With<StoreDailyFreeItem>(plate.slot,
                                               AddFreeItemFace(plate.stage, 0.8f, plate.nameText));
}

std::vector<StoreDailyDealItem*> AddDeals(Node& shelf, StoreConfirmDialog& dialog) {
  std::vector<StoreDailyDealItem*> deals;
  for (int i = 0; i < Store::StoreDailyData::DEAL_ITEM_CAPACITY; ++i) {
    const Plate plate = AddPlate(shelf, fmt::format("Deal{}", i), "icons/gold");
    // The index is captured by value because the loop's variable is gone by the time of a tap.
    plate.button.OnClick(dialog,
                         [&dialog, i] { dialog.Show(Store::DailyItem(Lineup().dealItemDataArray[i])); });
    // At 0.8 the tile takes 160 x 224 of the 220 x 348 cell, which leaves room for the name above
    // it and the price below.
    deals.push_back(
        plate.button.With<StoreDailyDealItem>(plate.slot, AddDealFace(plate.stage, 0.8f, plate.nameText)));
  }
  return deals;
}

/// The items are named `name` and their index. Each one's tap calls its Purchase.
template <class Item>
std::vector<Item*> AddGoodsItems(Node& shelf, std::string_view name, size_t count) {
  std::vector<Item*> items;
  for (size_t i = 0; i < count; ++i) {
    const Plate plate = AddPlate(shelf, fmt::format("{}{}", name, i), "icons/diamond");
    Item& item = plate.button.With<Item>(AddGoods(plate));
    // No confirmation is asked for here: the tap goes straight to the item, which pays for gold at
    // once or opens the box's screen.
    SingleClicks(*plate.button).Subscribe(item, [&item] { item.Purchase(); });
    items.push_back(&item);
  }
  return items;
}

}  // namespace

void BuildStoreScene(Node& scene) {
  constexpr float AWNING_HEIGHT = 72;
  Node& screen = AddLayer(scene, StoreSceneManager::LAYER_NAME, EDrawOrder::tab);
  AddBackground(screen, EBackground::amber);
  Node& page = AddNode(screen, "Page").Stretch({0, MODE_BAR_TOP, 0, MODE_BAR_BOTTOM});
  Node& list = AddScrollList(page, "List", 12, {0, AWNING_HEIGHT - 24, 0, 48})->Content();
  // The awning starts 24 above the page and is 72 high, so it ends at 48, where the list begins.
  // Both use AWNING_HEIGHT, but the 24 stands in each line and has to be changed in both.
  AddImage(page, "Awning", "store/awning").Height(AWNING_HEIGHT).Top(-24).Wide()->tiled = true;

  Node& daily = AddShelf(list, "Daily", "$$store_daily_title", DAILY_CELL);
  const auto reset = AddShelfButton(list, "Reset", "icons/reroll", "$$reset_shop_item");
  Node& boxes = AddShelf(list, "Boxes", "$$store_boxes_title", GOODS_CELL);
  const auto odds = AddShelfButton(list, "Odds", "icons/info", "$$odds_title");
  Node& packs = AddShelf(list, "Packs", "$$store_gold_title", GOODS_CELL);

  const Parameters& parameters = Parameters::Instance();
  StoreConfirmDialog& dialog = AddConfirmDialog();
  // Initializers in braces run in the order written, so the free item is added to the daily shelf
  // before the deals. The boxes and packs get one plate for each entry of the parameters, counted
  // once while the scene is built.
  auto& store = screen.Add<StoreSceneManager>(StoreSceneManager::Parts{
      .confirmDialog = dialog,
      .storeDailyFreeItem = AddFreeItem(daily, dialog),
      .storeDailyDealItems = AddDeals(daily, dialog),
      .storeTrapItems = AddGoodsItems<StoreTrapItem>(boxes, "Box", parameters.storeTreasureBoxDatas.size()),
      .storeGoldItems = AddGoodsItems<StoreGoldItem>(packs, "Pack", parameters.storeGoldDatas.size())});
  reset.OnClick(store, [&store] { store.OnClickResetStoreItems(); });
  odds.OnClick(store, [] { StoreSceneManager::GoToProbabilityInfo(); });
}

}  // namespace Chainkeep
