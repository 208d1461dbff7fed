/*
 * Fills the detailed view of one card and animates the pop-up around it. Set keeps the card and
 * combines its own data with the player's saved record for its kind. The pop-up accepts its
 * closing tap only once it has fully opened, and destroys its node after closing.
 */
#include "collection/cards/card_information_view.h"

#include <fmt/format.h>

#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_stats_view.h"
#include "collection/cards/fighter_tile.h"
#include "data/cards/card_face.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"

namespace Chainkeep {
namespace {

constexpr float POPUP_SECONDS = 0.2f, POPUP_DIM = 0.9f;

}  // namespace

void CardInformationView::Set(CardPtr card) {
  // Stored first, because ShowSkills and everything below read the member.
  data = std::move(card);
  parts.face.Set(*data);
  parts.nameText.SetText(data->Name());
  parts.nameText.SetTint(Parameters::Instance().rarityColors.at(data->Rarity()));
  ShowRarity(parts.rarityText, data->Rarity());
  parts.explanationText.SetText(data->Explanation());
  parts.stats.Set({data->offence, data->hp, data->attackSpeed, data->speed, data->attackRange},
                  {data->staticIncreaseOffence, data->staticIncreaseHp, data->staticIncreaseAttackSpeed,
                   data->staticIncreaseSpeed, data->staticIncreaseAttackRange});
  ShowSkills();

  const FighterLevelData& record = SaveData::Data().FighterLevel(data->kind);
  parts.progressBar.SetProgressBar(record);
  // Levels are stored from 0 but shown from 1, so a stored 0 reads "1".
  parts.levelText.SetText(std::to_string(record.level + 1));
}

void CardInformationView::ShowSkills() const {
  for (size_t slot = 0; slot < parts.skills.size(); ++slot) {
    const auto& [background, name, explanation] = parts.skills[slot];
    // Lines beyond the card's slots are hidden and skipped, which keeps the index into
    // commonSkills below in range.
    background.SetActive(slot < data->commonSkills.size());
    if (!background.IsActive()) continue;

    const std::string title = fmt::format("{}:{}", Tova::GetText("skill_slot"), slot + 1);
    // A slot may exist without a skill; it then keeps its numbered title and says that there is
    // none.
    if (const EFighterSkillKind kind = data->commonSkills[slot]; kind != EFighterSkillKind::none) {
      const SkillData& skill = SkillDatabase::Instance().Get(kind);
      name.SetText(title + " " + skill.Name());
      explanation.SetText(skill.GetExplanation(data->commonSkillReinforcements));
    } else {
      name.SetText(title);
      explanation.SetText(Tova::GetText("skill_name_none"));
    }
  }
}

void CardInformationPopup::Show() {
  // Blocked until the view has grown to full size, so that a tap cannot close it half-way.
  closeButton.SetInteractable(false);
  TweenAlpha(bg, POPUP_DIM, POPUP_SECONDS).From(0.0f);
  TweenScale(view.GetNode(), 1, POPUP_SECONDS).From(Vec3(0)).SetEase(EEase::outBack).OnComplete([this] {
    closeButton.SetInteractable(true);
  });
}

void CardInformationPopup::Hide() {
  // The exchange returns the old value, so only the first call closes the pop-up and later ones
  // leave here.
  if (std::exchange(isHiding, true)) return;
  closeButton.SetInteractable(false);
  // Stops an opening that is still running, which would otherwise work against the shrinking.
  KillTweens(view.GetNode());
  TweenAlpha(bg, 0, POPUP_SECONDS);
  // Shrinking takes 0.2 seconds and the pause 0.1, so the node is destroyed after about 0.3, when
  // the background has faded as well.
  Sequence(*this)
      .Append(TweenScale(view.GetNode(), 0, POPUP_SECONDS).SetEase(EEase::inBack))
      .AppendInterval(0.1f)
      .OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace Chainkeep
