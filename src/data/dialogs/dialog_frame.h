#pragma once

#include <functional>
#include <vector>

#include "data/popups/pop_motion.h"

namespace Chainkeep {

class DialogFrame;

/// The layer "OverlayDialog", which the shared dialogs have in common. It stays entered for as long as any of
/// them is open, and hands the back key to the upper one.
class DialogLayer final : public Component {
 public:
  static constexpr const char* LAYER_NAME = "OverlayDialog";

 private:
  friend class DialogFrame;

  void Awake() override;
  void Push(DialogFrame& dialog);
  void Remove(DialogFrame& dialog);

  std::vector<Handle<DialogFrame>> dialogs;  ///< Bottom first.
  Handle<DialogFrame> leaving;               ///< The one that the layer is fading out with.
};

/// How a shared dialog comes and goes: its panel pops in over a dimmed screen, in front of any other dialog.
/// Its node lies in the DialogLayer and is active only while it shows.
class DialogFrame final : public Component {
 public:
  explicit DialogFrame(Node& panel) : panel(panel) {}

  Node& Panel() const { return panel; }
  /// From Open until Close.
  bool IsOpen() const { return isOpen; }
  /// Cuts short a close that is in progress; that close's action then runs with the next close's.
  void Open();
  /// Does nothing unless it is open. `onClosed` runs once, when the dialog has gone.
  void Close(std::function<void()> onClosed = {});
  /// The back key, while this is the upper dialog.
  const Stream<>& Back() const { return back; }

  float openSeconds = POP_SECONDS, closeSeconds = POP_SECONDS;

 private:
  friend class DialogLayer;

  void Start() override;
  void FinishClose();

  Node& panel;
  Tween scaling;
  std::function<void()> afterClose;
  Subject<> back;
  bool isOpen = false, isClosing = false;
};

}  // namespace Chainkeep
