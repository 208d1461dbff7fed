/*
 * Shows the fighters' panels and the button pair that a tap opens on an owned one. The pair is
 * made anew for each opening and destroys itself after shrinking away. Its buttons call the screen
 * first and then close the pair, and the lesson follows along through the panel's streams.
 */
#include "collection/fighters/fighter_panels.h"

#include <fmt/format.h>

#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "collection/fighters/fighter_info_scene_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {

void AcquiredFighterInfoUseButton::Show(Node& panel, const std::function<void()>& onPlaced) {
  followObj = panel;
  // Places the pair at once, because `onPlaced` needs to know where it stands and cannot wait for
  // the next frame.
  LateUpdate();
  onPlaced();
  TweenScale(GetNode(), 1, 0.2f).From(Vec3(0)).SetEase(EEase::outBack);
}

void AcquiredFighterInfoUseButton::Hide() {
  // The shrinking buttons take no more taps, and a pop-up tween still under way is stopped before
  // it can fight over the scale.
  GetNode().Add<CanvasGroup>().SetBlocksRaycasts(false);
  KillTweens(GetNode());
  TweenScale(GetNode(), 0, 0.202f).SetEase(EEase::inBack).OnComplete([this] { GetNode().Destroy(); });
}

void AcquiredFighterInfoUseButton::LateUpdate() {
  if (followObj) GetNode().SetWorldPosition(followObj->ToWorld({0, FOLLOW_OFFSET, 0}));
}

void AcquiredFighterInfoPanel::Set(EFighterKind newKind) {
  kind = newKind;
  Invalidate();
}

void AcquiredFighterInfoPanel::Invalidate() const {
  const FighterLevelData& record = SaveData::Data().FighterLevel(kind);
  parts.tile.Set(kind);
  // The record counts from zero: level 0 reads Lv.1, and 4 reads Lv.5.
  parts.levelText.SetText(fmt::format("Lv.{}", record.level + 1));
  parts.progressBar.SetProgressBar(record);
  parts.notification.SetActive(record.CanUpgrade());
}

void AcquiredFighterInfoPanel::OnClick() { IsButtonShown() ? HideButtonsPanel() : ShowButtonsPanel(); }

void AcquiredFighterInfoPanel::ShowButtonsPanel() {
  auto& screen = FighterInfoSceneManager::Instance();
  Tova::PlaySe("click");
  // Closes the pair of whichever panel has one, so that no two are open together.
  screen.HideButtonsPanels();
  Node& pair = screen.Scroll().Content().Instantiate("Buttons", parts.buttonPair);
  infoUsePanel = pair.Require<AcquiredFighterInfoUseButton>();
  infoUsePanel->InfoButton().Clicked().Subscribe(*this, [this] { OnClickInfoButton(); });
  infoUsePanel->UseButton().Clicked().Subscribe(*this, [this] { OnClickUseButton(); });
  infoUsePanel->Show(GetNode(), [&] { screen.Reveal(pair); });
  // Fires last, since listeners go on to ask for the buttons' nodes.
  onShowButtonPanel.Emit();
}

void AcquiredFighterInfoPanel::HideButtonsPanel(EPressed pressed) {
  // Without a pair nothing sounds or fires, so the screen can call this for all its owned panels.
  if (!infoUsePanel) return;
  Tova::PlaySe("click");
  // The handle is emptied first, so listeners already see the panel as closed.
  std::exchange(infoUsePanel, {})->Hide();
  onHideButtonPanel.Emit(pressed);
}

Node& AcquiredFighterInfoPanel::InfoButtonRect() const { return infoUsePanel->InfoButton().GetNode(); }

Node& AcquiredFighterInfoPanel::UseButtonRect() const { return infoUsePanel->UseButton().GetNode(); }

void AcquiredFighterInfoPanel::OnClickInfoButton() {
  FighterInfoSceneManager::Instance().ShowInformation(*this);
  HideButtonsPanel(EPressed::info);
  onClickInfoButton.Emit();
}

void AcquiredFighterInfoPanel::OnClickUseButton() {
  FighterInfoSceneManager::Instance().GoToEditFirstDeck(kind);
  HideButtonsPanel(EPressed::use);
  onClickUseButton.Emit();
}

void AcquirableFighterInfoPanel::Set(EFighterKind kind) const {
  tile.SetLocked(kind);
  // A negative number means that no dungeon unlocks the kind: -1 gives the text about boxes, 0 the
  // name of the first dungeon.
  const int dungeon = FighterDatabase::Instance().Get(kind).UnlockDungeon();
  dungeonText.SetText(dungeon < 0 ? Tova::GetText("collection_found_in_boxes")
                                  : BasicDungeonDatabase::Instance().dungeon.at(dungeon).Name());
}

}  // namespace Chainkeep
