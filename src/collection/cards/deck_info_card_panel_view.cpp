/*
 * Shows a card on parts that were built elsewhere and animates it. Set is the one place that
 * writes the card's look, and Reset runs it again on the same card. Details open in a popup made
 * for the call. Gathering and moving act on the parent node, so the view needs a holder of its
 * own.
 */
#include "collection/cards/deck_info_card_panel_view.h"

#include <fmt/format.h>

#include "battle/view/helpers/change_number.h"
#include "collection/cards/card_information_view.h"
#include "data/cards/card_face.h"
#include "data/fighters/fighter_data.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/label.h"
#include "services/pop_up_root.h"

namespace Chainkeep {
namespace {

std::string SkillLine(EFighterSkillKind kind) {
  const SkillData* skill = SkillDatabase::Instance().Find(kind);
  // An empty slot or a kind the database lacks gives an empty line.
  if (kind == EFighterSkillKind::none || !skill) return {};
  return fmt::format("・{}<size=70%>({})</size>", skill->Name(),
                     Parameters::Instance().skillRarityStrings.at(skill->rarity));
}

}  // namespace

void DeckInfoCardPanelView::Set(CardPtr card) {
  data = std::move(card);
  parts.face.Set(*data);
  parts.nameText.SetText(data->Name());
  parts.nameText.SetTint(Parameters::Instance().rarityColors.at(data->Rarity()));
  // Rarities count from 0, so this is the highest.
  parts.glory.SetActive(data->Rarity() == MAX_RARITY - 1);
  for (size_t slot = 0; const auto& line : parts.skillTexts) {
    const bool exists = slot < data->commonSkills.size();
    // Hides the strip with its text. The slot stops advancing once the skills run out, so later
    // lines stay hidden too.
    line->GetNode().Parent()->SetActive(exists);
    line->SetText(exists ? SkillLine(data->commonSkills[slot++]) : "");
  }
  // Any earlier selection is lost, on Reset as well.
  Select(false);
}

void DeckInfoCardPanelView::ShowExplanation() const {
  auto& popup = CardInformationPopup::Create(PopUpRoot::Parent());
  popup.Set(data);
  popup.Show();
}

Tween DeckInfoCardPanelView::SpiningGather() const {
  constexpr float SECONDS = 0.5f;
  Node& holder = *GetNode().Parent();
  // Starting from zero, two full turns end with the card facing front. The sideways move takes the
  // same time, so waiting for the spin covers both.
  holder.SetLocalAngles({});
  TweenWorldMove(holder, EAxis::x, 0, SECONDS);
  return TweenSpin(holder, {0, 720, 0}, SECONDS).SetEase(EEase::inQuad);
}

Tween DeckInfoCardPanelView::Move(Vec3 start, Vec3 end) const {
  return TweenWorldMove(GetNode().Parent()->SetWorldPosition(start), end, MOVE_DURATION);
}

Tween DeckInfoCardPanelView::ChangeNumber(std::function<void()> onChange) {
  const auto [digits, cap] = parts.face.NumberNodes();
  return Chainkeep::ChangeNumber(*digits, *cap, std::move(onChange)).BindTo(*this);
}

}  // namespace Chainkeep
