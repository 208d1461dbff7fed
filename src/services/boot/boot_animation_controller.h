#pragma once

#include "data/boot/system_manager.h"

namespace Chainkeep {

class CanvasGroup;

/// Plays the studio's logo, which stays until the first screens' content is there, and then the title, which
/// stays until start-up lets it go.
class BootAnimationController final : public Component, public IBootAnimation {
 public:
  /// Makes the title, hidden, behind whatever covers the logos.
  using TitleMaker = std::function<CanvasGroup&()>;

  /// The title, with its hand of cards, is made in the frame after the first, or once the first screens'
  /// content is there (BootPlan::hasFirstContent), so that the first frame makes and draws the studio's logo
  /// alone. The title has a background of its own. Once that is up the `curtain`
  /// behind both is taken away, so that the title fades into the game.
  BootAnimationController(Node& curtain, CanvasGroup& vurtLogo, TitleMaker makeMirrelLogo)
      : curtain(curtain), vurtLogo(vurtLogo), makeMirrelLogo(std::move(makeMirrelLogo)) {}

  void Awake() override;
  Task<> Play(std::function<void()> onComplete) override;
  void SetProceedFlag(bool flag) override { proceedFlag = flag; }

  /// Seconds of each fade.
  float fadeDuration = 1;

 private:
  Node& curtain;
  CanvasGroup& vurtLogo;
  TitleMaker makeMirrelLogo;
  Handle<CanvasGroup> mirrelLogo;  ///< Absent until made.
  bool proceedFlag = false;
};

/// The first scene: the logos and the SystemManager, which follows the world's BootPlan.
void BuildBootScene(Node& scene);

}  // namespace Chainkeep
