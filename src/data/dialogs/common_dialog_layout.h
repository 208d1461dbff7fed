#pragma once

#include "data/dialogs/dialog_frame.h"

namespace Chainkeep {

/// Adds the layer "OverlayDialog", with the common dialog in it, to a scene. Returns the layer's node.
Node& BuildCommonDialog(Node& scene);

/// Adds a shared dialog to that layer: a dimmed screen and a window as high as the column of its children.
DialogFrame& AddDialogFrame(Node& layer, std::string name);

}  // namespace Chainkeep
