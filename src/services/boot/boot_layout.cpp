/*
 * Builds the boot canvas with the curtain and the studio's logo, and leaves the title and the save
 * error screen to two functions that make them on demand. BootAnimationController gets the first
 * and SystemManager the second, along with the animation itself, which therefore has to be added
 * before it.
 */
#include "data/cards/card_face.h"
#include "data/dialogs/common_dialog_layout.h"
#include "framework/core/config.h"
#include "services/boot/boot_animation_controller.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr Color NIGHT = Color::Hex(0x1c1029);

CanvasGroup& AddStudioLogo(Node& canvas) {
  const auto logo = AddNode(canvas, "Studio").With<CanvasGroup>();
  AddPicture(logo, "Logo", "boot/studio").At(0, 40);
  return logo;
}

/// The title over a hand of the first fighters' cards.
CanvasGroup& AddTitleLogo(Node& canvas) {
  const auto title = AddNode(canvas, "Title").Stretch().With<CanvasGroup>();
  AddBackground(title);
  AddRays(title).Size(1000).At(0, 190).Alpha(0.6f);
  AddPicture(title, "Logo", "boot/title").At(0, 190);

  using enum EFighterKind;
  constexpr std::array HAND{archer0, heavyWarrior0, primeCat, horse0, mage0};
  for (int i = 0; i < std::ssize(HAND); ++i) {
    // Counts from the middle card: the five run from -2 to 2. The first lands at x -236, y -314,
    // turned by 18; the third at 0, -270, upright; the last mirrors the first. Another number of
    // cards needs another middle than 2.
    const auto fan = static_cast<float>(i - 2);
    CardFace& card = CardFace::Create(title);
    card.SetIllustration(HAND[i], std::to_string(i + 1));
    Widget(card.GetNode()).At(fan * 118, -270 - fan * fan * 11).Rotate(fan * -9).Scale(0.82f);
  }
  AddLabel(title, "Version", fmt::format("v{}", CurrentBundleVersion::version), Theme::SMALL)
      .Tint(Theme::LILAC)
      .Bottom(Theme::MARGIN);
  return title;
}

// Made hidden. The result pairs the whole screen with the label for the details, and the caller
// takes both from it.
Widget<Label> AddSaveErrorScreen(Node& canvas) {
  Node& screen = AddImage(canvas, "SaveError").Stretch().Tint(NIGHT).With<ClickArea>().Hidden();
  AddPicture(screen, "Icon", "icons/alert").Size(128).At(0, 340);
  AddLabel(screen, "Message", "$$save_error_message").Size(620, 170).At(0, 170);
  const auto well = AddPanel(screen, "Details", EPanel::slate).Size(640, 300).At(0, -90);
  AddLabel(screen, "Hint", "$$save_error_continue").Tint(Theme::GOLD).At(0, -320);
  return {screen, AddLabel(well, "Text", {}, Theme::SMALL).Stretch(28).Literal()};
}

}  // namespace

void BuildBootScene(Node& scene) {
  Node& canvas = AddNode(scene, "BootCanvas").With<Canvas>(static_cast<int>(EDrawOrder::boot));
  Node& curtain = AddImage(canvas, "Curtain").Stretch().Tint(NIGHT).Touchable();
  CanvasGroup& studio = AddStudioLogo(canvas);
  // Runs after this function has returned. It captures references to scene objects, not to locals
  // that hold them, so the canvas and the logo must still exist then. If the error screen is
  // already there, the order becomes curtain, studio, title, error screen.
  const auto makeTitle = [&canvas, &studio]() -> CanvasGroup& {
    CanvasGroup& title = AddTitleLogo(canvas);
    // Behind the save error screen, which may have come first.
    title.GetNode().SetSiblingIndex(studio.GetNode().SiblingIndex() + 1);
    return title;
  };
  auto& animation = scene.Add<BootAnimationController>(curtain, studio, makeTitle);
  const auto makeErrorScreen = [&canvas]() -> SystemManager::ErrorScreen {
    const auto error = AddSaveErrorScreen(canvas);
    return {error, error};
  };
  scene.Add<SystemManager>(SystemManager::Parts{canvas, animation, makeErrorScreen, BuildCommonDialog});
}

}  // namespace Chainkeep
