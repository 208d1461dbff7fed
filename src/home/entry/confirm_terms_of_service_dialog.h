#pragma once

#include "platform/core/node.h"
#include "platform/core/stream.h"

namespace Chainkeep {

class Image;

/// Asks a new player to accept the terms. Declining quits the game.
class ConfirmTermsOfServiceDialog final : public Component {
 public:
  /// It opens at once, covering `parent`, and destroys itself once it has closed.
  static ConfirmTermsOfServiceDialog& Create(Node& parent);
  ConfirmTermsOfServiceDialog(Node& root, Image& bg) : root(root), bg(bg) {}

  static void GoToTermsOfService();
  static void GoToPrivacyPolicy();

  /// Emits once, when it has closed with the terms accepted.
  const Stream<>& OnExitObservable() const { return onExit; }

 private:
  void Awake() override;
  Task<> Accept();

  Node& root;
  Image& bg;
  Subject<> onExit;
};

}  // namespace Chainkeep
