/*
 * Shows the stamina as a bar with a "value/maximum" text and punches the gauge's scale for each
 * value received, the first one on subscribing included.
 */
#include "services/economy/stamina_view.h"

#include "platform/tween/node_tweens.h"
#include "services/economy/stamina_system.h"
#include "theme/kit.h"

namespace Chainkeep {

void StaminaView::Start() {
  StaminaSystem::ObserveCurrentStaminaChanged().Subscribe(*this,
                                                          [this](int value) { OnChangeStamina(value); });
}

void StaminaView::OnChangeStamina(int value) {
  progressBar.SetValue(static_cast<float>(value), StaminaSystem::StaminaMax);
  valueText.SetText(fmt::format("{}/{}", value, StaminaSystem::StaminaMax));
  PunchAnimation();
}

void StaminaView::PunchAnimation() {
  // Two sequences would both drive the same scale. The new one ends at 1, so a punch cut short
  // leaves no lasting enlargement.
  punch.Kill();
  punch = Sequence(*this)
              .Append(TweenScale(GetNode(), expandScale, scaleDuration).SetEase(EEase::outBack))
              .Append(TweenScale(GetNode(), 1, scaleDuration).SetEase(EEase::outBack));
}

StaminaView& AddStaminaView(Node& parent, Vec2 size) {
  const auto gauge = AddNode(parent, "Stamina").Size(size.x, size.y);
  // At the default height of 44, the bar starts 22 in and the text 44 in, which leaves room for
  // the icon, about 64 in size.
  FillBar& bar = AddFillBar(gauge, "Bar", Theme::ORANGE).Stretch({size.y * 0.5f, 0, 0, 0});
  AddPicture(gauge, "Icon", "icons/stamina").Size(size.y * 1.45f).Left(size.y * -0.25f);
  Label& text =
      AddLabel(gauge, "Value", {}, Theme::Outlined(size.y * 0.6f)).Stretch({size.y, 0, 8, 2}).OneLine();
  return gauge.With<StaminaView>(bar, text);
}

}  // namespace Chainkeep
