/*
 * Shows one rolled offer on a panel and how it stands in the choice. RewardCardPanel keeps the
 * offer, turns on the face for its kind and fills that face alone; the picker later reads the
 * offer back from it. RewardCardPanelSet passes on the clicks of its button and marks the panel as
 * waiting, chosen or passed over.
 */
#include "dungeon/rewards/reward_panels.h"

#include "collection/cards/deck_info_card_panel_view.h"
#include "collection/picker/card_select_scene_manager.h"
#include "data/parameters/parameters.h"
#include "data/relic_views/relic_information_view.h"
#include "data/text/tag_processor.h"
#include "platform/storage/enum_name.h"
#include "platform/tween/node_tweens.h"
#include "theme/buttons.h"

namespace Chainkeep {
namespace {

/// By EBattleRewardKind.
constexpr std::array KIND_COLORS{Theme::BLUE, Theme::ORANGE, Theme::PURPLE, Theme::GREEN};

/// Still light enough to read, for comparing.
constexpr Color PASSED_OVER_TINT = Color::Hex(0xd8d4e2);

std::string KindTextKey(const RewardOffer& offer) {
  // A relic already held has a level above 0 and is announced as a raise. Otherwise the key ends
  // in the name of the kind.
  return offer.relicLevel > 0 ? "reward_kind_relic_up" : "reward_kind_" + EnumName(offer.kind);
}

}  // namespace

// The minus comes from std::to_string, so only a positive amount needs its sign added.
std::string SignedText(int amount) { return (amount > 0 ? "+" : "") + std::to_string(amount); }

void ChangeNumberCardPanelView::Set(int amount) {
  // The start leaves room for the change: from 1, +5 leads up to 6, and from 7, -5 leads down to
  // 2.
  const std::array example{amount > 0 ? 1 : 7};
  text.SetText(SignedText(amount));
  from.SetText(FighterData::SortedNumberString(example));
  to.SetText(FighterData::SortedNumberString(CardSelectSceneManager::ChangeNumber(example, amount)));
}

void ChangeNumberInformationView::Set(int amount) {
  text.SetText(
      GetTextWith("intro_change_number", SignedText(amount), Parameters::Instance().changeNumberSelectLimit));
}

void RewardCardPanel::Set(RewardOffer newOffer) {
  using enum EBattleRewardKind;
  offer = std::move(newOffer);
  // The kind serves as index for both faces and colours, so a new kind needs an entry in each;
  // without a colour, at() throws.
  const auto shown = static_cast<size_t>(offer.kind);
  for (size_t i = 0; i < parts.faces.size(); ++i) parts.faces[i]->SetActive(i == shown);
  parts.kindTag.SetTint(KIND_COLORS.at(shown));
  parts.kindText.SetText(Tova::GetText(KindTextKey(offer)));

  if (offer.kind == relic) parts.relicView.Set(offer.relicKind, offer.relicLevel);
  if (offer.kind == changeNumber) parts.changeNumberView.Set(offer.changeNumberAmount);
  if (offer.kind == card) {
    parts.cardInfoView.Set(offer.fighterData);
    const int rarity = offer.fighterData->Rarity();
    parts.cardGlow.SetTint(Parameters::Instance().rarityColors.at(rarity).WithAlpha(rarity > 0 ? 1 : 0.35f));
  }
}

Stream<> RewardCardPanelSet::OnClickObservable() const { return GetNode().Require<ThemedButton>().Clicked(); }

void RewardCardPanelSet::SetState(EState state) {
  selectFrame.SetActive(state == EState::chosen);
  Node& face = panel.GetNode();
  face.Require<DrawEffect>().tint = state == EState::passedOver ? PASSED_OVER_TINT : WHITE;
  // Stops the scaling of an earlier state, which would otherwise work against the new one.
  KillTweens(face);
  // Scales the panel inside the button and not the button itself, which the picker pops in on its
  // own.
  TweenScale(face,
             state == EState::chosen       ? 1.02f
             : state == EState::passedOver ? 0.95f
                                           : 1,
             0.2f)
      .SetEase(EEase::outBack);
}

}  // namespace Chainkeep
