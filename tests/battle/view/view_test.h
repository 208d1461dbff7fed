/*
 * Puts a battlefield on a canvas node for battle view tests and looks nodes up by name.
 */
#pragma once

#include "battle/view/battlefield_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "support/world_test.h"

namespace Chainkeep {

/// A world with a battlefield on a canvas.
class ViewTest : public WorldTest {
 protected:
  Node& Effects() const { return *root.Find("Effects"); }
  static std::string TextOf(Node& parent, std::string_view name) {
    return parent.Find(name)->Require<Label>().GetText();
  }

  Node& layer = root.Instantiate("Battle", [](Node& node) { node.Add<Canvas>(); });
  // Must follow layer, since members are initialised in declaration order and the field is built
  // on that node.
  BattlefieldView& field = AddBattlefield(layer);
};

}  // namespace Chainkeep
