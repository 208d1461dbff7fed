#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

/// The parents of pop-ups that are made at run time and cover whatever screen is shown. Both are as large as
/// the screen, and lie behind the shared dialogs and the loading overlay.
class PopUpRoot final : public Tova::SingletonComponent<PopUpRoot> {
 public:
  PopUpRoot(Node& parent, Node& front) : parent(parent), front(front) {}

  /// In front of every screen and of the mode bar, but behind the tutorial overlay.
  static Node& Parent() { return Instance().parent; }
  /// In front of the tutorial overlay too.
  static Node& Front() { return Instance().front; }
  /// An open pop-up of that kind under either, or null.
  template <class T>
  static T* Find() {
    return Instance().GetNode().GetInChildren<T>();
  }

 private:
  Node &parent, &front;
};

void BuildPopUpScene(Node& scene);

}  // namespace Chainkeep
