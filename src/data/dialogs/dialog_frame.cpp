#include "data/dialogs/dialog_frame.h"

#include "framework/layers/layer_manager.h"

namespace Chainkeep {

void DialogLayer::Awake() {
  GetNode().Require<Tova::Layer>().OnBackThrottled().Subscribe(*this, [this] {
    if (!dialogs.empty()) dialogs.back()->back.Emit();
  });
}

void DialogLayer::Push(DialogFrame& dialog) {
  if (dialogs.empty()) Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  std::erase(dialogs, &dialog);
  dialogs.emplace_back(dialog);
  dialog.GetNode().SetAsLastSibling();
  // Entering has stopped the fade whose end that one was waiting for.
  if (const Handle<DialogFrame> interrupted = std::exchange(leaving, {})) interrupted->FinishClose();
}

void DialogLayer::Remove(DialogFrame& dialog) {
  std::erase(dialogs, &dialog);
  if (!dialogs.empty()) return dialog.FinishClose();
  leaving = dialog;
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade, [this] {
    if (const Handle<DialogFrame> gone = std::exchange(leaving, {})) gone->FinishClose();
  });
}

void DialogFrame::Start() {
  if (!isOpen && !isClosing) GetNode().SetActive(false);
}

void DialogFrame::Open() {
  scaling.Kill();
  // A close cut short has not finished: its action waits for the next one, so that it cannot undo what the
  // new caller has just set.
  isClosing = false;
  isOpen = true;
  GetNode().SetActive(true);
  GetNode().GetInParents<DialogLayer>()->Push(*this);
  scaling = PopIn(panel, openSeconds);
}

void DialogFrame::Close(std::function<void()> onClosed) {
  if (!std::exchange(isOpen, false)) return;
  isClosing = true;
  if (!afterClose) {
    afterClose = std::move(onClosed);
  } else if (onClosed) {
    afterClose = [first = std::move(afterClose), then = std::move(onClosed)] {
      first();
      then();
    };
  }
  scaling.Kill();
  panel.SetLocalScale(1);
  scaling = PopOut(panel, closeSeconds).OnComplete([this] {
    GetNode().GetInParents<DialogLayer>()->Remove(*this);
  });
}

void DialogFrame::FinishClose() {
  if (!std::exchange(isClosing, false)) return;
  GetNode().SetActive(false);
  if (const auto action = std::exchange(afterClose, {})) action();
}

}  // namespace Chainkeep
