/*
 * Builds the node tree of the shared dialog layer and of the common message box in it.
 * AddDialogFrame makes the part that any shared dialog needs, a backdrop and a window, and
 * BuildCommonDialog fills that window and passes its nodes to CommonDialogManager, which runs them
 * from then on.
 */
#include "data/dialogs/common_dialog_layout.h"

#include "data/dialogs/common_dialog_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

DialogFrame& AddDialogFrame(Node& layer, std::string name) {
  const auto dialog = AddNode(layer, std::move(name)).Stretch();
  AddBackdrop(dialog);
  const LinearOptions column{.spacing = 28, .padding = {44, 84, 44, 44}, .stretch = true, .fit = true};
  Node& window = AddPanel(dialog, "Window").Width(640).With<LinearLayout>(EDirection::vertical, column);
  return dialog.With<DialogFrame>(window);
}

Node& BuildCommonDialog(Node& scene) {
  Node& layer = AddLayer(Stretch(scene), DialogLayer::LAYER_NAME, EDrawOrder::dialog);
  // Every frame looks for the DialogLayer among its parents when it opens, so dialogs must be
  // added below this node.
  layer.Add<DialogLayer>();
  DialogFrame& frame = AddDialogFrame(layer, "CommonDialog");
  Node& window = frame.Panel();

  // The instructor looks over the window's edge.
  const auto peek = AddNode(window, "Instructor").Size(240, 178).Top(-168).Floating().With<Clip>();
  AddPicture(peek, "Figure", "tutorial/instructor0").Size(256, 320).Top(-34);

  Label& text = AddLabel(window, "Message", {}, Theme::Inked(32)).AutoHeight();
  const auto buttons = AddRow(window, "Buttons", {.spacing = 24}).Height(112);
  Node& no = AddButton(buttons, "No", "$$dialog_no", EButton::secondary).Width(252).Sound("");
  // Yes and no side by side take 252 + 24 + 252 = 528 of the window's 640.
  Node& yes = AddButton(buttons, "Yes", "$$dialog_yes").Width(252).Sound("");
  Node& close = AddButton(buttons, "Close", "$$dialog_close", EButton::secondary);
  // Parts keeps references, so these nodes must live as long as the manager. The three buttons
  // have the same type, so a wrong order here would still compile.
  frame.GetNode().Add<CommonDialogManager>(CommonDialogManager::Parts{frame, text, yes, no, close, "slide"});
  return layer;
}

}  // namespace Chainkeep
