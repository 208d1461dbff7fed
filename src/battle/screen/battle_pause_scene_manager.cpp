/*
 * Brings the pause screen in over a blurred capture of the battle and takes it out again. Enter
 * shows the layer, starts the blur and flies the pieces to the places that Start recorded. Exit
 * runs Leave as a task, which plays the same moves backwards and resumes the battle before the
 * layer fades.
 */
#include "battle/screen/battle_pause_scene_manager.h"

#include "battle/screen/battle_scene_manager.h"
#include "battle/screen/capture_screen.h"
#include "framework/layers/layer_manager.h"
#include "framework/sound/sound_controls.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

constexpr float MOVE_SECONDS = 0.3f;

}  // namespace

void BattlePauseSceneManager::Enter() {
  Tova::LayerManager::Instance().EnterImmediately(LAYER_NAME);
  captureScreen.SetEnabled(true);
  captureScreen.RequestCapture();
  captureScreen.StartIncreaseBlurAnimation();
  captureScreen.SetApplyImage(bgImage);

  // Ends the tweens of an earlier entry or exit, so that two sequences never pull at the same
  // pieces.
  moving.Renew();
  bgImage.SetTint(bgColor.WithAlpha(0));
  const Sequence entry = Sequence(moving).Append(TweenColor(bgImage, bgColor, MOVE_SECONDS));
  for (const Piece& piece : pieces) {
    piece.node->SetAnchoredPosition(piece.home + piece.exitOffset).SetLocalScale({1, piece.entryScaleY, 1});
    entry.Join(TweenAnchoredMove(*piece.node, piece.home, MOVE_SECONDS).SetEase(EEase::outBack))
        .Join(TweenScale(*piece.node, 1, MOVE_SECONDS).SetEase(EEase::outBack));
  }
  for (auto* slider : GetNode().GetAllInChildren<Tova::VolumeSliderController>()) slider->Invalidate();
}

void BattlePauseSceneManager::Exit() {
  // The task is kept as a member so that a repeated back press during the exit cannot resume the
  // battle and exit the layer twice.
  if (!leaving.IsRunning()) leaving = Leave();
}

void BattlePauseSceneManager::Start() {
  // Places and tint are read once, because Enter and Leave change them on the objects themselves;
  // a later reading could catch a shifted piece or a clear background.
  for (Piece& piece : pieces) piece.home = piece.node->AnchoredPosition();
  bgColor = bgImage.Tint();
  GetNode().Require<Tova::Layer>().OnBackThrottled().Subscribe(*this, [this] { Exit(); });
}

Task<> BattlePauseSceneManager::Leave() {
  moving.Renew();
  const Sequence exit = Sequence(moving).Append(TweenAlpha(bgImage, 0, MOVE_SECONDS));
  for (const Piece& piece : pieces) {
    exit.Join(
        TweenAnchoredMove(*piece.node, piece.home + piece.exitOffset, MOVE_SECONDS).SetEase(EEase::inBack));
  }
  co_await captureScreen.StartDecreaseBlurAnimation();
  captureScreen.SetEnabled(false);
  BattleSceneManager::Instance().ResumeBattle();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
}

}  // namespace Chainkeep
