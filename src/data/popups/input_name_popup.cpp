/*
 * Runs the name window from the saved name to the new one. Each finished edit goes through
 * Consider, which keeps the last valid name and enables the button only for a valid entry; Submit
 * then stores what was kept.
 */
#include "data/popups/input_name_popup.h"

#include <boost/algorithm/string/erase.hpp>

#include "data/popups/pop_up_window.h"
#include "data/save/save_data.h"
#include "data/text/ng_word_database.h"
#include "platform/ui/text_field.h"

namespace Chainkeep {

bool InputNamePopup::IsValidName(std::string_view name) {
  std::string letters(name);
  // U+3000 is the full-width space. Removing both kinds also exposes a banned word that was spaced
  // out.
  for (const char* space : {" ", "\u3000"}) boost::erase_all(letters, space);
  return !letters.empty() && !NGWordDatabase::Instance().IsContainsNGWords(letters);
}

void InputNamePopup::Awake() {
  // The field itself drops line breaks.
  inputField.EditEnded().Subscribe(*this, [this](const std::string& name) { Consider(name); });
  submitButton.Clicked().Subscribe(*this, [this] { Submit(); });
}

void InputNamePopup::Consider(const std::string& name) {
  const bool valid = IsValidName(name);
  if (valid) inputName = name;
  submitButton.SetInteractable(valid);
}

void InputNamePopup::Show() {
  inputName = SaveData::Data().PlayerName();
  inputField.SetText(inputName);
  // Sets the button for the starting text, so an empty saved name begins with it disabled.
  Consider(inputName);
  popUpWindow.Show();
}

void InputNamePopup::Submit() {
  // The button outlives the first tap by the closing animation; a second one must not save and
  // emit again.
  if (popUpWindow.IsHiding()) return;
  SaveData::Data().PlayerName() = inputName;
  SaveData::TrySaveMain();
  popUpWindow.Hide();
  // Emitted after the save, so listeners already find the new name in the save data.
  onSubmit.Emit();
}

}  // namespace Chainkeep
