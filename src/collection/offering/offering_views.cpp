/*
 * Shows an offering in its row and in the pop-up that sells its next level. A tap on a row creates
 * the pop-up, which keeps a handle to that row and refreshes it after a purchase. Both draw
 * through OfferingFace, which reads the saved level anew.
 */
#include "collection/offering/offering_views.h"

#include "battle/view/effects/effect_manager.h"
#include "collection/collection_home.h"
#include "data/fighters/skill_database.h"
#include "data/popups/pop_motion.h"
#include "data/popups/pop_up_window.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "platform/storage/enum_name.h"
#include "services/pop_up_root.h"
#include "theme/buttons.h"

namespace Chainkeep {

void OfferingFace::Set(Offering offering) const {
  const std::optional<int> price = offering.Price();
  image.SetSprite(offering.Data().sprite);
  nameText.SetText(Tova::GetText("name_offering_" + EnumName(offering.kind)));
  explanationText.SetText(Tova::GetText("intro_offering_" + EnumName(offering.kind)));
  increaseText.SetText(offering.GetIncreaseText(offering.Level()));
  // A missing price means the top level, where "MAX" replaces both level and price.
  levelText.SetText(price ? fmt::format("×{}", offering.Level()) : "MAX");
  priceText.SetText(price ? std::to_string(*price) : "MAX");
}

void OfferingContent::Set(EFighterSkillReinforcement newKind) {
  kind = newKind;
  face.Set({kind});
}

void OfferingContent::OnClick() {
  auto& confirm = PopUpRoot::Parent().Instantiate("OfferingConfirm", popUp).Require<OfferingConfirmPopUp>();
  confirm.Set(*this);
  confirm.Show();
}

void OfferingConfirmPopUp::Set(OfferingContent& row) {
  offeringContent = row;
  const Offering offering{row.Kind()};
  parts.face.Set(offering);
  parts.confirmButton.SetInteractable(offering.CanBuy());
  // At the top there is no next level to compare with, so the face keeps its "MAX".
  if (!offering.Price()) return;
  const int level = offering.Level();
  // Overwrites what face.Set has just written, so it must follow it: level 2 reads "2 → 3".
  parts.face.levelText.SetText(fmt::format("{} → {}", level, level + 1));
  parts.face.increaseText.SetText(fmt::format("{}\n↓\n<color=#84e05c>{}</color>",
                                              offering.GetIncreaseText(level),
                                              offering.GetIncreaseText(level + 1)));
}

void OfferingConfirmPopUp::Show() {
  parts.canvasGroup.SetInteractable(false);
  parts.window.Show();
  // Input returns after POP_SECONDS, so a hasty tap can't buy while the window is opening.
  Delay(POP_SECONDS).Subscribe(*this, [this] { parts.canvasGroup.SetInteractable(true); });
}

void OfferingConfirmPopUp::Hide() {
  Tova::PlaySe("slide");
  parts.canvasGroup.SetInteractable(false);
  parts.window.Hide();
}

void OfferingConfirmPopUp::Purchase() {
  constexpr float LINGER_SECONDS = 0.5f;
  if (!Offering{offeringContent->Kind()}.Buy()) return;
  Tova::PlaySe("cashRegister");
  // Stays off until the pop-up has gone. Set below may enable the button again for the next level,
  // and this keeps a second tap from buying that too.
  parts.canvasGroup.SetInteractable(false);
  Service<ICollectionHome>().RollCounters();
  Set(*offeringContent);
  offeringContent->Set(offeringContent->Kind());

  Node& picture = parts.face.image.GetNode();
  // Jumps to 1.35 times its size and springs back to 1 before Hide is called.
  TweenScale(picture, 1, LINGER_SECONDS).From(Vec3(1.35f)).SetEase(EEase::outElastic);
  EffectManager::Instance().BirthOnCanvas(EEffect::sparkleUI3, picture);
  Delay(LINGER_SECONDS).Subscribe(*this, [this] { Hide(); });
}

}  // namespace Chainkeep
