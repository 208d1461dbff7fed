/*
 * Runs the two pop-ups around levelling up a fighter: one that describes it and offers the
 * level-up, and one that celebrates the new level. FighterInformationPopup is filled by Set and
 * opened by Show, and its LevelUp puts a FighterLevelUpPopup beside it under the same parent. That
 * second pop-up changes and saves the record as it opens, plays its sequence, then waits for a
 * tap. Its Hide calls back into the first, which passes the result on and closes itself. Both read
 * the fighter's record straight from the save, so what is read before and after the level-up
 * differs.
 */
#include "collection/fighters/fighter_popups.h"

#include <fmt/format.h>

#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_stats_view.h"
#include "collection/cards/fighter_tile.h"
#include "collection/collection_home.h"
#include "collection/fighters/level_up_rules.h"
#include "data/fighters/fighter_database.h"
#include "data/popups/pop_motion.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/core/component_extentions.h"
#include "theme/buttons.h"
#include "theme/celebration.h"

namespace Chainkeep {
namespace {

constexpr float DIM = 0.9f;

/// The level-up lesson that the next level-up finishes, if any.
std::optional<ETutorial> OpenLesson() {
  // The order of the list is the order of the lessons: the second is returned once the first is
  // finished, so two level-ups complete both.
  for (const ETutorial lesson : {ETutorial::cardLevelUp1, ETutorial::cardLevelUp2}) {
    if (!SaveData::Instance().HasTutorialFinished(lesson)) return lesson;
  }
  return std::nullopt;
}

std::string Advice(const FighterLevelData& record) {
  // LevelUpExp is not meant for the top level, so it is asked for after the payment check has
  // passed.
  if (CanPayLevelUp(record)) return GetTextWith("collection_gives_exp", LevelUpExp(record));
  if (record.IsMaxLevel()) return Tova::GetText("collection_at_top");
  // Here the level-up can't be paid and the top isn't reached. If CanUpgrade still holds, the
  // cards suffice and gold is what is missing.
  return Tova::GetText(record.CanUpgrade() ? "collection_needs_gold" : "collection_needs_cards");
}

}  // namespace

void FighterInformationPopup::Set(EFighterKind newKind, LevelUpCallback onLevelUp) {
  kind = newKind;
  levelUpCallback = std::move(onLevelUp);
  const FighterLevelData& record = SaveData::Data().FighterLevel(kind);
  const FighterDataSource& fighter = FighterDatabase::Instance().Get(kind);

  parts.tile.Set(kind);
  parts.nameText.SetText(fighter.Name());
  parts.explanationText.SetText(fighter.Explanation());
  ShowRarity(parts.rarityText, fighter.rarity);
  parts.cardBar.SetProgressBar(record);
  // Saved levels count from 0 and shown ones from 1, so a saved 4 reads "Lv.5".
  parts.levelText.SetText(fmt::format("Lv.{}", record.level + 1));

  // An empty price means the top level: the button then reads "MAX" and loses its gold icon.
  const auto price = LevelUpPrice(record);
  parts.upgradeButton.SetText(price ? std::to_string(*price) : "MAX");
  parts.upgradeButton.Icon().GetNode().SetActive(price.has_value());
  parts.upgradeButton.SetInteractable(CanPayLevelUp(record));
  parts.invalidUpgradeImage.SetActive(!CanPayLevelUp(record));
  parts.adviceText.SetText(Advice(record));

  const LevelUpFighterParam param = ParamAtLevel(kind, record.level);
  parts.stats.Set({static_cast<float>(param.offence), static_cast<float>(param.hp), fighter.attackSpeed,
                   fighter.speed, fighter.attackRange});
}

void FighterInformationPopup::Show() {
  // Takes down the overlay that led the player here; the completion below brings it back, pointing
  // at the button.
  if (OpenLesson()) TutorialSceneManager::Instance().Exit();
  parts.canvasGroup.SetInteractable(false);
  TweenAlpha(parts.bg, DIM, POP_SECONDS).From(0.0f);
  PopIn(parts.contents).OnComplete([this] {
    parts.canvasGroup.SetInteractable(true);
    // The lesson points at the button only if it can be pressed; otherwise the player would be
    // told to tap something that doesn't respond.
    if (!OpenLesson() || !parts.upgradeButton.IsInteractable()) return;
    auto& overlay = TutorialSceneManager::Instance();
    overlay.Show("", parts.upgradeButton.GetNode(), ETutorialMessagePos::Center, true);
    overlay.Enter(false);
  });
}

void FighterInformationPopup::Hide() {
  // Stops a second tap from starting another closing, and keeps the pop-up alive during a
  // level-up, whose callback still uses it.
  if (state != EState::open) return;
  state = EState::hiding;
  Tova::PlaySe("slide");
  parts.canvasGroup.SetInteractable(false);
  KillTweens(parts.contents);
  TweenAlpha(parts.bg, 0, POP_SECONDS);
  PopOut(parts.contents).OnComplete([this] {
    // Emitted before the node is destroyed, because the subject is a member of this component.
    onCompleteHide.Emit();
    GetNode().Destroy();
  });
}

void FighterInformationPopup::LevelUp() {
  if (state != EState::open) return;
  state = EState::levellingUp;
  // Must come before FighterLevelUpPopup::Show, which does the saving.
  if (const auto lesson = OpenLesson()) {
    TutorialSceneManager::Instance().Exit();
    SaveData::Instance().SetTutorialFinished(*lesson);  // Saved together with the level-up.
  }
  TweenScale(parts.contents, 0, POP_SECONDS / 2);
  FighterLevelUpPopup::Create(*GetNode().Parent()).Show(kind, [this](bool isPlayerLevelUp) {
    if (levelUpCallback) levelUpCallback(isPlayerLevelUp);
    // Hide ignores any state but open, so without this reset the pop-up would stay after its
    // level-up.
    state = EState::open;
    Hide();
  });
}

// The order matters. Fill and NeedCards need the record at its old level, LevelUpFighter then
// raises it, and the counters roll once the gold has been spent.
void FighterLevelUpPopup::Show(EFighterKind kind, LevelUpCallback finish) {
  FighterLevelData& record = SaveData::Data().FighterLevel(kind);
  finishCallback = std::move(finish);
  Fill(kind);
  Spawn(*this, Play(kind, record.NeedCards().value()));
  isLevelUp = LevelUpFighter(record);
  Service<ICollectionHome>().RollCounters();
  Tova::PlaySe("cashRegister");
  Tova::PlaySe("unitLevelUp");
}

void FighterLevelUpPopup::Fill(EFighterKind kind) const {
  const FighterLevelData& record = SaveData::Data().FighterLevel(kind);
  const FighterDataSource& fighter = FighterDatabase::Instance().Get(kind);
  parts.fighterImage.SetSprite(fighter.View().Portrait());
  parts.nameText.SetText(fighter.Name());
  parts.cardBar.SetProgressBar(record);
  // With a saved level of 0 this reads "Lv.1 → Lv.2"; after the level-up it would be one too high.
  parts.levelText.SetText(fmt::format("Lv.{} → Lv.{}", record.level + 1, record.level + 2));

  const LevelUpFighterParam before = ParamAtLevel(kind, record.level),
                            after = ParamAtLevel(kind, record.level + 1);
  parts.offence.Set(before.offence, after.offence - before.offence);
  parts.hp.Set(before.hp, after.hp - before.hp);
}

Task<> FighterLevelUpPopup::Play(EFighterKind kind, int paidCards) {
  Node& portrait = parts.fighterImage.GetNode();
  const auto chime = [](const char* sound) { return [sound] { Tova::PlaySe(sound); }; };
  TweenAlpha(parts.bg, DIM, POP_SECONDS).From(0.0f);
  // Append waits for the step before it, while Join runs alongside the last one appended: the
  // portrait hops 70 up and back as the level text pops in. Two loops of half POP_SECONDS make the
  // hop last POP_SECONDS.
  co_await Sequence(*this)
      .Append(PopIn(parts.contents))
      .Append(PopIn(parts.levelUpText))
      .AppendCallback([&portrait] { BurstConfetti(*portrait.Parent()); })
      .Append(PopIn(parts.levelText.GetNode()))
      .Join(TweenLocalMove(portrait, EAxis::y, 70, POP_SECONDS / 2).SetRelative().SetLoops(2, ELoop::yoyo))
      .AppendCallback([this, kind, paidCards] { DrainCards(kind, paidCards); })
      .AppendInterval(0.3f)
      .AppendCallback(chime("r1"))
      .Append(PopIn(parts.offence.root))
      .AppendCallback(chime("r2"))
      .Append(PopIn(parts.hp.root))
      .AppendInterval(0.2f);
  // Taps count from here on, so the celebration can't be skipped.
  isEnablePointerClick = true;
  parts.continueText.SetActive(true);
}

// The cost is passed in because the record has already moved on: its NeedCards now answers for the
// following level.
void FighterLevelUpPopup::DrainCards(EFighterKind kind, int paidCards) const {
  // The bar drains what was paid, then shows what is left towards the next level.
  parts.cardBar.SlideToProgressBarAnimation(paidCards, 0, paidCards).OnComplete([this, kind] {
    parts.cardBar.SetProgressBar(SaveData::Data().FighterLevel(kind));
  });
}

void FighterLevelUpPopup::OnPointerClick(const PointerEvent&) {
  if (isEnablePointerClick) Hide();
}

void FighterLevelUpPopup::Hide() {
  // A second tap during the closing would otherwise call finishCallback again.
  isEnablePointerClick = false;
  TweenAlpha(parts.bg, 0, POP_SECONDS);
  PopOut(parts.contents).OnComplete([this] { GetNode().Destroy(); });
  // Called at once rather than when the pop-out ends, so the information pop-up closes at the same
  // time.
  finishCallback(isLevelUp);
}

}  // namespace Chainkeep
