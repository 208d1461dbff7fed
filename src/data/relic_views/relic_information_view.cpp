/*
 * Fills in a relic's details and animates the pop-up that holds them. RelicInformationView looks
 * the relic up, lets its face draw the picture, name and explanation, then writes the level text
 * itself. The pop-up accepts input only between its opening and its closing.
 */
#include "data/relic_views/relic_information_view.h"

#include "data/parameters/parameters.h"
#include "data/popups/pop_motion.h"
#include "data/relic_views/relic_icon_view.h"
#include "data/relics/relic_database.h"
#include "framework/core/component_extentions.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Chainkeep {

void RelicFace::Show(const RelicData& relic, int level) const {
  image.SetSprite(relic.sprite);
  nameText.SetText(relic.Name());
  nameText.SetTint(Parameters::Instance().rarityColors.at(relic.rarity));
  // If the text is a single line, rfind returns npos and adding 1 wraps to 0, so the tags go in
  // front of the whole text.
  std::string text = relic.GetExplanation(level, true);
  // The last line is the size of the effect: what two offers are compared by.
  if (!relic.parameters.empty()) text.insert(text.rfind('\n') + 1, "<size=130%><color=#84e05c>+");
  explanationText.SetText(std::move(text));
}

void RelicInformationView::Set(ERelicKind kind, int level) {
  data = &RelicDatabase::Instance().Get(kind);
  face.Show(*data, level);
  const std::string next = RelicLevelText(level + 1);
  // An offer shows the step it would bring: level 2 gives "Lv.2→Lv.3". At level 0, or when not on
  // offer, only the second part appears.
  face.levelText.SetText(onOffer && level > 0 ? RelicLevelText(level) + "→" + next : next);
}

void RelicInformationPopUp::Show() {
  canvasGroup.SetInteractable(false);
  TweenAlpha(bg, POP_BACKDROP_ALPHA, POP_SECONDS).From(0.0f);
  // Hide may come before the opening ends; testing isHiding keeps this callback from enabling
  // input again during the closing.
  PopIn(informationView.GetNode()).OnComplete([this] { canvasGroup.SetInteractable(!isHiding); });
}

void RelicInformationPopUp::Hide() {
  // Later calls stop here, so the sound and the closing tweens start once.
  if (std::exchange(isHiding, true)) return;
  Tova::PlaySe("slide");
  canvasGroup.SetInteractable(false);
  TweenAlpha(bg, 0, POP_SECONDS);
  // The node is destroyed only after the shrinking, because the tweened view and background must
  // last until then.
  PopOut(informationView.GetNode()).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace Chainkeep
