/*
 * Draws a card's two sides and its marks, and runs three independent animations: the flip, the
 * pulse of the glow and the count of the combo mark. Each has its own tween handle, so one can be
 * stopped without touching the others. Turn animates a change of side, while SetSide makes it at
 * once; going face down clears the glow and the combo mark either way. The glow is shared by
 * EnableLuminous and SetComboEffect, so the later call decides its colour.
 */
#include "battle/table/cards/battle_card_view.h"

#include "battle/view/helpers/change_number.h"
#include "battle/view/helpers/tween_ex.h"
#include "data/cards/card_face.h"
#include "framework/core/component_extentions.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

constexpr float HALF_TURN_SECONDS = 0.15f, COMBO_COUNT_SECONDS = 0.4f, GLOW_PULSE_SECONDS = 0.5f;
constexpr float COMBO_MARK_Y = -75, COMBO_MARK_RAISED_Y = -55;

}  // namespace

void BattleCardView::Set(const FighterData& card) {
  parts.face.Set(card);
  ClearComboEffect();
  SetShadow(false);
}

void BattleCardView::SetNumber(std::string_view text) { parts.face.SetNumber(text); }

Sequence BattleCardView::ChangeNumber(Tween::Callback onChange) {
  const auto [digits, joker] = parts.face.NumberNodes();
  return Chainkeep::ChangeNumber(*digits, *joker, std::move(onChange));
}

void BattleCardView::TurnBack(Tween::Callback onComplete) {
  // The marks go before the flip starts; otherwise they would still show on a card that is turning
  // away.
  ClearComboEffect();
  Turn(true, std::move(onComplete));
}

void BattleCardView::SetValid(bool isValid) { parts.invalidImage.SetActive(!isValid); }

void BattleCardView::SetAlpha(float alpha) { parts.canvasGroup.SetAlpha(alpha); }

void BattleCardView::SetShadow(bool isShown) { parts.shadowImage.SetActive(isShown); }

void BattleCardView::EnableLuminous(Color color) {
  Node& glow = parts.luminousImage.GetNode();
  parts.luminousImage.SetTint(color);
  // A card that glows already only changes colour, and its pulse runs on without a jump.
  if (glow.IsActive()) return;
  glow.SetActive(true);
  glowPulse = TweenScale(glow, 1.0f, GLOW_PULSE_SECONDS)
                  .From(Vec3(0.95f))
                  .SetEase(EEase::inOutSine)
                  .SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

void BattleCardView::DisableLuminous() {
  glowPulse.Kill();
  parts.luminousImage.GetNode().SetActive(false);
}

void BattleCardView::SetComboEffect(float startPercent, float endPercent, Color color) {
  Node& mark = parts.comboParamUp;
  // An earlier count may have been stopped halfway, with the mark enlarged and raised, so its
  // scale and place are reset before the new one starts.
  comboAnimation.Kill();
  mark.SetLocalScale(1).SetLocalPosition({0, COMBO_MARK_Y, 0}).SetActive(true);
  EnableLuminous(color);
  if (startPercent < endPercent) Tova::PlaySe("buff1");
  // From 10 to 30 the arrow points up and the sound plays; from 30 to 10 the arrow is turned by
  // 180 degrees, in silence. Equal values leave the arrow as it was last.
  if (startPercent != endPercent) parts.upImage.SetLocalAngles({0, 0, startPercent < endPercent ? 0 : 180});

  const auto percent = [](int value) { return fmt::format("{}%", value); };
  const EaseFunction pulse = Flash(2, EEase::outQuad);
  comboAnimation =
      Sequence(*this)
          .Append(TweenEx::TweenText(parts.percentText, static_cast<int>(startPercent),
                                     static_cast<int>(endPercent), COMBO_COUNT_SECONDS, percent))
          .Join(TweenScale(mark, 1.2f, COMBO_COUNT_SECONDS).SetEase(pulse))
          .Join(TweenLocalMove(mark, EAxis::y, COMBO_MARK_RAISED_Y, COMBO_COUNT_SECONDS).SetEase(pulse))
          .OnComplete([&mark, endPercent] { mark.SetActive(endPercent != 0); });
}

void BattleCardView::ClearComboEffect() {
  comboAnimation.Kill();
  // Hidden here because a stopped count does not reach the OnComplete that would hide it.
  parts.comboParamUp.SetActive(false);
  DisableLuminous();
}

void BattleCardView::SetSide(bool back) {
  isBack = back;
  ShowSide();
  ClearComboEffect();
}

// Shows the side that isBack names. During a flip this runs at 90 degrees, when the card is
// edge-on and the swap cannot be seen.
void BattleCardView::ShowSide() {
  parts.backImage.SetActive(isBack);
  parts.face.GetNode().SetActive(!isBack);
}

void BattleCardView::Turn(bool back, Tween::Callback onComplete) {
  // The side is recorded as the flip begins, so IsBack tells where the card is heading, not what
  // is visible during the first half.
  if (std::exchange(isBack, back) == back) return;
  // A flip the other way begins at the angle reached so far, goes to 90 degrees and swaps the
  // sides there. The callback of the stopped flip does not run.
  turn.Kill();
  turn = Sequence(*this)
             .Append(TweenRotate(GetNode(), {0, 90, 0}, HALF_TURN_SECONDS).SetEase(EEase::inQuad))
             .AppendCallback([this] { ShowSide(); })
             .Append(TweenRotate(GetNode(), {}, HALF_TURN_SECONDS).SetEase(EEase::outQuad))
             .OnComplete(std::move(onComplete));
}

BattleCardView& AddBattleCardView(Node& parent, std::string name) {
  const auto card = AddNode(parent, std::move(name)).Size(CardFace::SIZE.x, CardFace::SIZE.y);
  Node& shadow =
      AddPicture(card, "Shadow", "cards/shadow").Tint(Theme::OUTLINE).Alpha(0.4f).At(14, -22).Hidden();
  Image& glow = AddPicture(card, "Glow", "cards/glow").Hidden();
  CardFace& face = CardFace::Create(card);
  // The dimming is a child of the face, so it disappears with the face when the card lies on its
  // front.
  Node& invalid =
      AddPicture(face.GetNode(), "Dim", "cards/shadow").Tint(Theme::OUTLINE).Alpha(0.52f).Hidden();
  // The number stays bright on a dimmed card: it is what the player plans with.
  invalid.SetSiblingIndex(face.GetNode().Find("NumberPlate")->SiblingIndex());
  // Hidden to match isBack, which starts as false.
  Node& back = AddPicture(card, "Back", "cards/back").Hidden();
  const auto mark = AddNode(card, "ComboUp").Hidden();
  return card.With<BattleCardView>(BattleCardView::Parts{
      .canvasGroup = card.With<CanvasGroup>(),
      .shadowImage = shadow,
      .luminousImage = glow,
      .face = face,
      .invalidImage = invalid,
      .backImage = back,
      .comboParamUp = mark,
      .upImage = AddPicture(mark, "Arrow", "cards/combo_up").At(-48, 0),
      .percentText = AddLabel(mark, "Percent", {}, Theme::HEADING).Width(110).At(32, 0).OneLine()});
}

}  // namespace Chainkeep
