/*
 * Builds the node tree of the name window and connects its parts. Create passes the builder to
 * Instantiate, then fetches the InputNamePopup that the builder added last.
 */
#include "data/popups/input_name_popup.h"
#include "data/popups/pop_up_window.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

void BuildInputNamePopup(Node& screen) {
  const PopupFrame popup = AddPopupFrame(Stretch(screen), "$$input_name_title", {620, 560});
  AddPicture(popup.body, "Tower", "icons/tab_tower").Size(112).Top(8);
  AddLabel(popup.body, "Message", "$$input_name_message", Theme::INK_BODY).Wide().Height(84).Top(124);
  TextField& field = AddTextField(popup.body, "Name", "$$input_name_placeholder").Top(224);
  field.maxLength = InputNamePopup::MAX_LENGTH;
  Button& submit = AddButton(popup.body, "Submit", "$$input_name_submit").Bottom(8);

  // The window is added before InputNamePopup, which keeps a reference to it.
  auto& window =
      screen.Add<PopUpWindow>(popup.window, popup.backdrop.GetNode().Require<Image>(), &popup.close);
  // Closing this way bypasses Submit, so the typed name is not saved and onSubmit stays silent.
  popup.close.Clicked().Subscribe(window, [&window] { window.Hide(); });
  screen.Add<InputNamePopup>(window, field, submit);
}

}  // namespace

InputNamePopup& InputNamePopup::Create(Node& parent) {
  return parent.Instantiate("InputNamePopup", BuildInputNamePopup).Require<InputNamePopup>();
}

}  // namespace Chainkeep
