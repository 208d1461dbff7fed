/*
 * Builds the loading overlay: two alternative backgrounds, with one bar and one text shared
 * between them. Both backgrounds start hidden, and LoadingSceneManager::Enter activates the one
 * that fits its type. They are added before the bar and the text, which therefore come later among
 * the layer's children.
 */
#include "data/popups/dialog_widgets.h"
#include "platform/field/sprite_animator.h"
#include "services/loading/loading_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

void AddWalker(Node& parent, std::string_view kind, float x) {
  constexpr float FRAMES_PER_SECOND = 8;
  // The clip must have at least one frame: the first one gives the picture its sprite and its
  // pivot.
  const SpriteClip walk = SpriteClip::Find(fmt::format("fighters/{}/light/walk", kind), FRAMES_PER_SECOND);
  AddPicture(parent, "Shadow", "battle/shadow").At(x, 20).Scale(1.4f);
  const auto walker = AddPicture(parent, "Walker", walk.frames.at(0).Name()).Scale(1.25f);
  // Uses the sprite's own pivot, so that this point of the figure, not the middle of its picture,
  // lands on the shadow's position.
  walker.GetNode().SetPivot(walk.frames[0].Pivot()).SetAnchoredPosition({x, 20});
  walker.With<SpriteAnimator>(*walker)->AddState("walk", walk);
}

Node& AddLoadingBackground(Node& layer) {
  Node& background = AddNode(layer, "Wall").Stretch().With<ClickArea>().Hidden();
  Image& pattern = AddImage(background, "Pattern", "loading/pattern");
  // Repeats the pattern over the stretched wall instead of enlarging it.
  pattern.tiled = true;
  background.Add<StandardUIBGView>(pattern);
  AddImage(background, "Glow", "ui/glow").Size(760, 520).At(0, 70).Tint(Theme::PURPLE.WithAlpha(0.6f));
  AddWalker(background, "mage0", -170);
  AddWalker(background, "heavyWarrior0", -10);
  AddWalker(background, "primeCat", 160);
  return background;
}

Node& AddConnectingBackground(Node& layer) {
  Node& background = AddBackdrop(layer, "Veil").Hidden();
  AddPanel(background, "Panel", EPanel::plum).Size(400, 320).At(0, 40);
  AddWalker(background, "primeCat", 0);
  return background;
}

}  // namespace

void BuildLoadingScene(Node& scene) {
  Node& layer = AddLayer(scene, LoadingSceneManager::LAYER_NAME, EDrawOrder::loading);
  Node& loading = AddLoadingBackground(layer);
  Node& connecting = AddConnectingBackground(layer);
  // The order in `bgs` must follow EType, loading at 0 and connecting at 1, because Enter compares
  // the index with the type.
  layer.Add<LoadingSceneManager>(LoadingSceneManager::Parts{
      .bar = AddFillBar(layer, "Bar", Theme::GOLD).Width(480).At(0, -120),
      .text = AddLabel(layer, "Text", {}, Theme::HEADING).Width(340).At(0, -52).OneLine(),
      .bgs = {loading, connecting},
  });
}

}  // namespace Chainkeep
