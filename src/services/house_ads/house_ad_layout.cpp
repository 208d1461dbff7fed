/*
 * Builds the node trees of the full-screen house ad and of its banner strip. BuildHouseAd lays out
 * background, rays, title, slogan and a looping parade, then hands back references to the parts
 * that change while the ad is shown. AddParade places the marchers once and moves only their
 * common parent. The references point into the scene passed in, so they must not be used after it
 * is destroyed.
 */
#include "services/house_ads/house_ad_layout.h"

#include <array>

#include "framework/animation/sprite_animator.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr std::array MARCHERS{"slime0",  "archer1", "primeCat", "mage1",
                              "knight1", "horse1",  "crownCat", "spear1"};
constexpr float MARCHER_SPACING = 160, PARADE_SECONDS = 9;

void AddMarcher(Node& parade, std::string_view kind, float x) {
  std::vector<Sprite> walk;
  walk.reserve(4);
  for (int frame = 0; frame < 4; ++frame)
    walk.push_back(Sprite::Find(fmt::format("fighters/{}/light/walk{}", kind, frame)));
  // The first frame's name is read here, before the vector is moved into the animator below.
  auto& animator =
      *AddPicture(parade, "Marcher", walk[0].Name()).Scale(1.3f).At(x, 0).With<Tova::SpriteAnimator>();
  animator.oneFrameSec = 0.13f;
  animator.SetStyle(Tova::SpriteAnimator::EStyle::Loop);
  animator.SetSprites(std::move(walk));
  animator.Play();
}

/// Two rounds of the marchers, so that the loop has no seam.
void AddParade(Node& screen) {
  // Eight marchers 160 apart make a round of 1280. The parent travels from -640 to 640, just one
  // round, so at the end marcher 0 stands where marcher 8, of the same kind, began.
  constexpr float ROUND = MARCHER_SPACING * MARCHERS.size();
  Node& parade = AddNode(screen, "Parade").At(-ROUND / 2, -250);
  for (size_t i = 0; i < 2 * MARCHERS.size(); ++i) {
    AddMarcher(parade, MARCHERS[i % MARCHERS.size()], static_cast<float>(i) * MARCHER_SPACING - ROUND);
  }
  // The speed has to be constant: easing would show as a stutter at each restart.
  TweenAnchoredMove(parade, EAxis::x, ROUND / 2, PARADE_SECONDS)
      .SetEase(EEase::linear)
      .SetLoops(LOOP_FOREVER);
}

}  // namespace

HouseAdParts BuildHouseAd(Node& scene, bool isRewarded) {
  Node& screen = AddLayer(scene, "HouseAd", EDrawOrder::ad);
  AddBackground(screen, EBackground::blue);
  AddRays(screen).Scale(1.7f).At(0, 220);
  TweenScale(AddPicture(screen, "Title", "boot/title").At(0, 220), 0.6f, 0.6f).From().SetEase(EEase::outBack);
  AddLabel(screen, "Slogan", "$$house_ad_slogan", Theme::HEADING).Width(660).At(0, -110);
  AddParade(screen);
  if (isRewarded) AddLabel(screen, "Hint", "$$house_ad_hint").Width(660).Bottom(130);

  return {.layer = screen.Require<Tova::Layer>(),
          .countDown = AddCounter(screen, "CountDown", "icons/video").Width(150).TopLeft(40, 38),
          .progress = AddFillBar(screen, "Progress", Theme::GOLD).Width(560).Bottom(80),
          .close = AddCloseButton(screen).TopRight(Theme::MARGIN, Theme::MARGIN)};
}

void BuildHouseBanner(Node& scene) {
  scene.Add<Canvas>(static_cast<int>(EDrawOrder::ad));
  Node& strip = AddPanel(scene, "Strip", EPanel::slate).Size(640, 100).Bottom().Touchable();
  AddPicture(strip, "Icon", "boot/icon").Size(76).Left(16);
  AddLabel(strip, "Slogan", "$$house_ad_slogan").Width(510).Right(20);
}

}  // namespace Chainkeep
