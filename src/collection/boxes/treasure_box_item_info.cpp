/*
 * Reveals one line of a box as a card that flies from a given point to its resting place. Reveal
 * fills in the texts, then takes one of two paths: a plain flight with its celebration at the
 * start, or, for the highest rarity, a darkened tease that spins before it is unveiled. Both end
 * with a pause, after which the sparkle is dismissed. The rarity and the sparkle are kept in
 * members that these steps share.
 */
#include "collection/boxes/treasure_box_item_info.h"

#include "battle/view/effects/effect_manager.h"
#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "framework/sound/sound_manager.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"

namespace Chainkeep {
namespace {

using Tova::SoundManager;

// In seconds.
constexpr float FLIGHT = 0.25f, ON_SHOW = 0.6f, SOUND_DELAY = 0.15f;
// Both count from the moment the texts are filled in. The long one is 0.25 flight + 0.2 hover + 2
// spin, and then 0.2 into the landing.
constexpr float BAR_DELAY = 0.1f, BAR_DELAY_ULTRA = 2.65f;
constexpr float HOVER = 0.2f, SPIN = 2, DRUM_ROLL_FADE = 0.15f, FLASH_FADE = 0.5f;

// Whole turns, so that the card ends the spin facing forwards.
constexpr float SPIN_DEGREES = 8 * 360;
/// The sound "trap_3" greets a common card, and each rarity has the next.
constexpr int FIRST_FANFARE = 3;

}  // namespace

Task<> TreasureBoxItemInfo::Reveal(TreasureBoxItem line, Vec3 from) {
  // Stored first, since SetItemData and Celebrate both read it.
  rarity = FighterDatabase::Instance().Get(line.fighterKind).rarity;
  const bool isUltraRare = rarity == MAX_RARITY - 1;
  SetItemData(line, isUltraRare ? BAR_DELAY_ULTRA : BAR_DELAY);
  GetNode().SetLocalPosition(from).SetLocalScale(0);
  if (isUltraRare) {
    co_await TeaseAndLand();
  } else {
    Celebrate();
    co_await FlyTo(rest, 1, FLIGHT, EEase::inSine);
  }
  co_await Delay(ON_SHOW);
  EffectManager::Dismiss(sparkleEffect);
}

void TreasureBoxItemInfo::SetItemData(const TreasureBoxItem& line, float barDelay) {
  const FighterLevelData& record = SaveData::Data().FighterLevel(line.fighterKind);
  parts.tile.Set(line.fighterKind);
  parts.rays.SetTint(Parameters::Instance().rarityColors.at(rarity));
  parts.nameText.SetText(FighterDatabase::Instance().Get(line.fighterKind).Name());
  parts.quantityText.SetText(fmt::format("×{}", line.quantity));
  ShowRarity(parts.rarityText, rarity);
  // The stored level counts from 0, so 0 is shown as 1.
  parts.levelText.SetText(fmt::format("{} {}", Tova::GetText("level"), record.level + 1));
  parts.progressBar.SlideToProgressBarAnimation(record, line.quantity).SetDelay(barDelay);
}

Task<> TreasureBoxItemInfo::TeaseAndLand() {
  Image& portrait = parts.tile.Portrait();
  // SetItemData has already filled everything in, so the portrait, captions and rays, which would
  // give the card away, are hidden until the spin ends.
  portrait.SetTint(BLACK);
  parts.captions.SetActive(false);
  parts.rays.GetNode().SetActive(false);
  // Approaches in steps along the line to `rest`: for (100, 200) it stops at (80, 160), then at
  // (90, 180), growing from scale 0.3 to 0.8.
  co_await FlyTo(rest * 0.8f, 0.3f, FLIGHT, EEase::inSine);

  // There is none when every channel is busy.
  SoundManager::Handle* drumRoll = SoundManager::Instance().PlaySe("drum-roll");
  co_await Delay(HOVER);
  co_await FlyTo(rest * 0.9f, 0.8f, SPIN, EEase::inSine)
      .Join(TweenSpin(GetNode(), {0, SPIN_DEGREES, 0}, SPIN).From(Vec3(0)).SetEase(EEase::inSine));

  parts.captions.SetActive(true);
  parts.rays.GetNode().SetActive(true);
  Celebrate();
  // Waits as long as the two sounds started around it, so the drum roll fades just as they come
  // in.
  DelayedCall(*this, SOUND_DELAY, [drumRoll] {
    if (!drumRoll) return;
    drumRoll->fadeDuration = DRUM_ROLL_FADE;
    drumRoll->FadeOut();
  });
  SoundManager::Instance().PlaySe("roll-finish", SOUND_DELAY);
  parts.flash.GetNode().SetActive(true);
  // Not awaited: the flash fades for 0.5 seconds while the card lands in 0.25.
  TweenAlpha(parts.flash, 0, FLASH_FADE).From(0.8f).OnComplete([this] {
    parts.flash.GetNode().SetActive(false);
  });
  co_await FlyTo(rest, 1, FLIGHT, EEase::outBack).Join(TweenColor(portrait, WHITE, FLIGHT));
}

Sequence TreasureBoxItemInfo::FlyTo(Vec3 position, float scale, float seconds, EEase ease) {
  return Sequence(*this)
      .Append(TweenLocalMove(GetNode(), position, seconds).SetEase(ease))
      .Join(TweenScale(GetNode(), scale, seconds).SetEase(ease));
}

void TreasureBoxItemInfo::Celebrate() {
  // Needs the sparkle effects to stand in order of rarity from `sparkleUI1` on. Rarity 2 takes the
  // second after it, and the sound "trap_5".
  const auto sparkle = static_cast<EEffect>(static_cast<int>(EEffect::sparkleUI1) + rarity);
  sparkleEffect = EffectManager::Instance().BirthOnCanvas(sparkle, parts.tile.Portrait().GetNode());
  SoundManager::Instance().PlaySe(fmt::format("trap_{}", FIRST_FANFARE + rarity), SOUND_DELAY);
}

}  // namespace Chainkeep
