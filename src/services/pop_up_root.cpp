/*
 * Builds two full-size roots for pop-ups, each a canvas with its own draw order, and registers
 * both with PopUpRoot.
 */
#include "services/pop_up_root.h"

#include "theme/basics.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

void BuildPopUpScene(Node& scene) {
  scene.Add<Canvas>();
  const auto addRoot = [&](const char* name, EDrawOrder order) -> Node& {
    return AddNode(scene, name).Stretch().With<Canvas>(static_cast<int>(order));
  };
  scene.Add<PopUpRoot>(addRoot("Behind", EDrawOrder::popup), addRoot("Front", EDrawOrder::helpPage));
}

}  // namespace Chainkeep
