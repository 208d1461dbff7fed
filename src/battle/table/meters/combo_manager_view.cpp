/*
 * Keeps the counter on screen in step with the player's combo. While the combo effect is enabled,
 * a new value above 0 goes to SetNumber, which writes the text, lets ShowBoost colour it, pops it,
 * and calls Enter if the view is hidden; 0 goes to Exit. The two tweens have separate jobs: slide
 * moves the whole node, while pop scales the number.
 */
#include "battle/table/meters/combo_manager_view.h"

#include "battle/table/cards/pace.h"
#include "battle/view/effects/effect_manager.h"
#include "data/parameters/parameters.h"
#include "framework/core/message_database.h"
#include "platform/tween/node_tweens.h"
#include "theme/containers.h"

namespace Chainkeep {
namespace {

constexpr Vec2 HIDING_OFFSET{-500, 0};
constexpr float SLIDE_SECONDS = 0.3f, GROW_SECONDS = 0.1f, SETTLE_SECONDS = 0.5f;
constexpr std::array SPARKLES{EEffect::sparkleUI1, EEffect::sparkleUI2, EEffect::sparkleUI3,
                              EEffect::sparkleUI4};

}  // namespace

void ComboManagerView::SetNumber(int combo) {
  Node& number = numberText.GetNode();
  numberText.SetText(std::to_string(combo));
  ShowBoost(ComboEffectLevel(combo));
  pop.Kill(true);
  // A hidden view has to slide in first, so the pop waits for it. isShown must be read here,
  // before Enter sets it to true, or the wait would come out as 0.
  pop = Sequence(*this)
            .AppendInterval(isShown ? 0 : Paced(battle, SLIDE_SECONDS))
            .Append(TweenScale(number, 2, Paced(battle, GROW_SECONDS)))
            .Append(TweenScale(number, 1, Paced(battle, SETTLE_SECONDS)));
  if (!isShown) Enter();
}

void ComboManagerView::Enter() {
  isShown = true;
  slide.Kill();
  slide = TweenAnchoredMove(GetNode(), appearingPos, Paced(battle, SLIDE_SECONDS));
}

void ComboManagerView::Exit(float delay) {
  isShown = false;
  pop.Kill(true);
  slide.Kill();
  slide = TweenAnchoredMove(GetNode(), appearingPos + HIDING_OFFSET, SLIDE_SECONDS).SetDelay(delay);
}

void ComboManagerView::Start() {
  appearingPos = GetNode().AnchoredPosition();
  GetNode().SetAnchoredPosition(appearingPos + HIDING_OFFSET);
  // Skips the value that the stream already holds on subscription, so that the view moves on
  // changes alone.
  battle.Player().Combos().ComboReactive().Skip(1).Subscribe(*this, [this](int combo) {
    if (combo == 0) return Exit(0);
    if (Parameters::Instance().enableComboEffect) SetNumber(combo);
  });
}

void ComboManagerView::ShowBoost(int level) {
  const Parameters& parameters = Parameters::Instance();
  // Sparkle and bounce are for a rise: from level 1 to 2 they play, from 2 to 2 or down to 0 they
  // do not. The level is stored even while the boost is switched off.
  const bool hasRisen = level > std::exchange(boostLevel, level);
  const bool isBoosted = level > 0 && parameters.enableStandardComboBuf;
  boostText.GetNode().SetActive(isBoosted);
  numberText.SetTint(level > 0 ? parameters.comboBufs[level - 1].effectColor : Theme::CREAM);
  if (!isBoosted) return;
  const long percent = std::lround(parameters.comboBufs[level - 1].bufRate * 100);
  boostText.SetText(fmt::format("{} +{}%", Tova::GetText("battle_combo_boost"), percent));
  if (!hasRisen) return;
  // Level is at least 1 here. Levels past the fourth share the last sparkle: level 6 gives min(6,
  // 4) - 1 = 3.
  const EEffect sparkle = SPARKLES[std::min<size_t>(level, SPARKLES.size()) - 1];
  EffectManager::Instance().BirthOnCanvas(sparkle, GetNode(), 0.6f);
  TweenScale(boostText.GetNode(), 1, SETTLE_SECONDS).From(Vec3(1.8f)).SetEase(EEase::outBack);
}

Widget<ComboManagerView> AddComboView(Node& parent, Battle& battle) {
  const auto view = AddNode(parent, "Combo").Size(200, 80);
  const auto lines = AddColumn(view, "Lines", {.spacing = -4}).Size(116, 80).At(36, 0);
  AddLabel(lines, "Caption", "$$battle_combo", Theme::BODY)
      .Size(116, 34)
      .AlignLeft()
      .OneLine()
      .Tint(Theme::GOLD);
  Label& boost =
      AddLabel(lines, "Boost", {}, Theme::SMALL).Size(116, 28).AlignLeft().OneLine().Tint(Theme::GREEN);
  Label& number = AddLabel(view, "Count", {}, Theme::Outlined(60)).Size(80, 84).At(-60, 2).OneLine();
  return view.With<ComboManagerView>(battle, number, boost);
}

}  // namespace Chainkeep
