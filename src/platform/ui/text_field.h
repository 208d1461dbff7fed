#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"

namespace Chainkeep {

/// One line of editable text, with input-method composition for Japanese. A click begins an edit; Enter,
/// Escape, a press elsewhere or hiding the field ends it.
class TextField final : public Button {
 public:
  /// `display` and `caret` hang by their left edges on the left edge of one parent, which should clip them.
  /// `placeholder` shows while there is no text.
  TextField(Label& display, Node& caret, Node& placeholder);

  std::string GetText() const;
  /// Drops control characters and whatever exceeds `maxLength`. Emits Changed if that changes it.
  void SetText(std::string_view value);
  void SetPassword(bool value);
  const Stream<std::string>& Changed() const { return changed; }
  const Stream<std::string>& EditEnded() const { return editEnded; }

  bool IsEditing() const { return IsSelected(); }
  void BeginEdit();
  void EndEdit();

  void OnDisable() override;

  /// In characters.
  size_t maxLength = 64;

 private:
  /// Puts `inserted` in the place of `count` characters, and the cursor behind it.
  void Replace(size_t first, size_t count, std::string_view inserted);
  void OnKey(EKey key);
  void Show();

  Label& display;
  Node& caret;
  Node& placeholder;
  std::u32string text, composition;
  size_t cursor = 0;
  bool password = false;
  Lifetime edit;
  Subject<std::string> changed, editEnded;
};

}  // namespace Chainkeep
