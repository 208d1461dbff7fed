/*
 * Edits one line of text held as UTF-32, so that the cursor counts code points, not bytes.
 * BeginEdit ties its input subscriptions to `edit`, which EndEdit renews. Changes to the text go
 * through Replace, which filters, limits and announces them; the input method's composition stays
 * apart and is only shown at the cursor until it is finished or editing ends.
 */
#include "platform/ui/text_field.h"

#include "platform/core/timers.h"
#include "platform/graphics/utf8.h"

namespace Chainkeep {
namespace {

constexpr float BLINK_SECONDS = 0.5f;

}  // namespace

TextField::TextField(Label& display, Node& caret, Node& placeholder)
    : display(display), caret(caret), placeholder(placeholder) {
  display.SetLiteral(true);
  display.SetAutoSize(EDirection::horizontal);
  caret.SetActive(false);
  Clicked().Subscribe(*this, [this] { BeginEdit(); });
}

std::string TextField::GetText() const { return EncodeUtf8(text); }

void TextField::SetText(std::string_view value) {
  if (value != GetText()) Replace(0, text.size(), value);
}

void TextField::SetPassword(bool value) {
  password = value;
  Show();
}

void TextField::BeginEdit() {
  if (IsEditing()) return;
  SetSelected(true);
  cursor = text.size();
  Input& input = Service<Input>();
  input.textFocus = GetNode();
  input.Typed().Subscribe(edit, [this](const std::string& typed) { Replace(cursor, 0, typed); });
  input.Composed().Subscribe(edit, [this](const std::string& unfinished) {
    composition = DecodeUtf8(unfinished);
    Show();
  });
  input.KeyPressed().Subscribe(edit, [this](EKey key) { OnKey(key); });
  input.Pressed().Subscribe(edit, [this](const PointerEvent& event) {
    if (event.hit != &GetNode()) EndEdit();
  });
  Interval(BLINK_SECONDS).Subscribe(edit, [this] { caret.SetActive(!caret.IsActive()); });
  Show();
}

void TextField::EndEdit() {
  if (!IsEditing()) return;
  SetSelected(false);
  edit.Renew();
  // Cleared only if it is still this field's, as another field may have taken the focus.
  if (auto& focus = Service<Input>().textFocus; focus == &GetNode()) focus = nullptr;
  // Keeps unfinished text instead of losing it. With none, this changes nothing and just refreshes
  // the display.
  Replace(cursor, 0, EncodeUtf8(composition));
  editEnded.Emit(GetText());
}

void TextField::OnDisable() {
  Button::OnDisable();
  EndEdit();
}

void TextField::Replace(size_t first, size_t count, std::string_view inserted) {
  std::u32string added = DecodeUtf8(inserted);
  std::erase_if(added, [](char32_t c) { return c < U' ' || c == U'\x7f'; });
  // With a limit of 10, 8 characters and 1 being replaced, 3 may be added. The inner min keeps the
  // unsigned subtraction from wrapping when the text already exceeds the limit.
  added.resize(std::min(added.size(), maxLength - std::min(maxLength, text.size() - count)));

  const std::u32string before = text;
  text.replace(first, count, added);
  cursor = first + added.size();
  composition.clear();
  Show();
  if (text != before) changed.Emit(GetText());
}

void TextField::OnKey(EKey key) {
  if (!composition.empty()) return;  // The keys belong to the input method.
  switch (key) {
    case EKey::enter:
    case EKey::escape:
      return EndEdit();
    case EKey::backspace:
      return cursor > 0 ? Replace(cursor - 1, 1, "") : void();
    case EKey::left:
      // Subtracts 1 or 0, so the unsigned cursor stops at the start.
      cursor -= cursor > 0;
      break;
    case EKey::right:
      cursor += cursor < text.size();
      break;
    case EKey::up:
      cursor = 0;
      break;
    case EKey::down:
      cursor = text.size();
      break;
  }
  Show();
}

void TextField::Show() {
  // The cursor must not exceed the text's size, or insert throws.
  std::u32string shown = std::u32string(text).insert(cursor, composition);
  if (password) std::ranges::fill(shown, U'●');
  display.SetText(EncodeUtf8(shown));
  placeholder.SetActive(shown.empty() && !IsEditing());
  caret.SetActive(IsEditing());

  const std::u32string beforeCaret = shown.substr(0, IsEditing() ? cursor + composition.size() : 0);
  // Measured from what is shown, dots included, and in the display's literal style, so that typed
  // tags count as letters.
  const float caretX = beforeCaret.empty() ? 0 : Text(EncodeUtf8(beforeCaret), display.Style()).Measure().x;
  const float room = std::max(0.0f, caret.Parent()->Size().x - caret.Size().x);
  // Scrolls just enough to keep the caret inside: with room for 200, a caret at 260 shifts the
  // text by -60 and stands at 200, while one at 150 shifts nothing.
  const float scroll = std::min(0.0f, room - caretX);
  display.GetNode().SetAnchoredPosition({scroll, 0});
  caret.SetAnchoredPosition({scroll + caretX, 0});
}

}  // namespace Chainkeep
