/*
 * Builds the settings screen: a pop-up with three setting rows, a grid of links and two facts at
 * its foot, and a second pop-up for the credits. The controls act on their own through the
 * components attached to them, while the close buttons and the staff link call
 * ConfigureSceneManager. That component is added at the end, because it takes references to the
 * sliders, labels and nodes made before it.
 */
#include "framework/sound/sound_controls.h"
#include "home/entry/confirm_terms_of_service_dialog.h"
#include "home/settings/configure_scene_manager.h"
#include "home/settings/vibration_toggle_switch.h"
#include "services/help/help_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr float ROW_HEIGHT = 104;

struct Credit {
  const char* role;
  const char* names;
};

// AddCredits walks this table in order and makes two labels for each entry, so a new credit needs
// only a line here.
constexpr Credit CREDITS[] = {
    {"$$staff_game", "Catwick Games"},
    {"$$staff_art", "Catwick Games"},
    {"$$staff_font", "RocknRoll One (Fontworks)"},
    {"$$staff_instruments", "MuseScore General SoundFont"},
    {"$$staff_libraries",
     "SDL, FreeType, libunibreak, GLM, Boost, fmt, nlohmann JSON, zlib, SQLite, curl, OpenSSL, CLI11"},
};

// For the click handlers alone: the buttons are made before BuildSettings adds the manager, so it
// can be looked up at the tap but not while the screen is being built.
ConfigureSceneManager& Settings() { return ConfigureSceneManager::Instance(); }

/// Returns the row, whose right half is for its control.
Node& AddSetting(Node& body, int row, std::string name, std::string_view icon, std::string_view caption) {
  // Rows are 104 apart and 96 high. Row 2 starts at 8 + 2 * 104 = 216 and ends at 312, which
  // leaves 32 before the links at 344; a fourth row would run into them.
  Node& plate = AddPanel(body, std::move(name), EPanel::inset)
                    .Height(ROW_HEIGHT - 8)
                    .Top(8 + ROW_HEIGHT * static_cast<float>(row))
                    .Wide();
  AddPicture(plate, "Icon", icon).Size(64).Left(14);
  AddLabel(plate, "Caption", caption, Theme::INK_BODY).Width(150).Left(88).AlignLeft().OneLine();
  return plate;
}

template <class Controller>
Controller& AddVolume(Node& row) {
  return AddSlider(row, "Slider").Width(320).Right(24).With<Controller>();
}

void AddLinks(Node& body) {
  // Two cells of 284 and a gap of 16 make the width of 584, and two rows of 92 with the same gap
  // make the height of 200. A fifth link would need a taller grid.
  Node& links =
      AddGrid(body, "Links", {.cell = {284, 92}, .spacing = {16, 16}, .columns = 2}).Size(584, 200).Top(344);
  AddButton(links, "Help", "icons/help", "$$settings_help", EButton::secondary).Sound("").OnClick(body, [] {
    HelpSceneManager::Instance().Enter();
  });
  AddButton(links, "Staff", "icons/star", "$$settings_staff", EButton::secondary).OnClick(body, [] {
    Settings().GoToStaff();
  });
  AddButton(links, "Terms", "$$terms_of_service", EButton::quiet)
      .OnClick(body, ConfirmTermsOfServiceDialog::GoToTermsOfService);
  AddButton(links, "Privacy", "$$privacy_policy", EButton::quiet)
      .OnClick(body, ConfirmTermsOfServiceDialog::GoToPrivacyPolicy);
  // This finds the captions by searching below the grid, so it has to follow the last button.
  for (Label* caption : links.GetAllInChildren<Label>()) Widget(caption->GetNode(), *caption).OneLine();
}

Label& AddFact(Node& body, std::string name, std::string_view caption, float x) {
  // The callers pass -146 and 146 for x. These are 292 apart, so two facts of 284 stand side by
  // side with 8 between them.
  Node& fact = AddNode(body, std::move(name)).Size(284, 104).Bottom(0, x);
  AddLabel(fact, "Caption", caption, Theme::INK_SMALL).Tint(Theme::FAINT_INK).Top().Wide();
  return AddLabel(fact, "Value", {}, Theme::INK_SMALL).Stretch({0, 34, 0, 0}).AlignTop().Literal();
}

ScrollView& AddCredits(Node& body) {
  ScrollView& list = AddScrollList(body, "List", 6);
  Node& content = list.Content();
  AddPicture(content, "Logo", "boot/studio").Height(200);
  for (const auto [role, names] : CREDITS) {
    AddLabel(content, "Role", role, Theme::SMALL).Tint(Theme::GOLD).Height(56);
    // The libraries take far more text than the other entries, so the height follows the text
    // instead of being fixed like the role's.
    AddLabel(content, "Names", names).AutoHeight();
  }
  AddLabel(content, "Thanks", "$$staff_thanks", Theme::HEADING).Tint(Theme::GOLD).Height(120);
  return list;
}

void BuildSettings(Node& screen) {
  const PopupFrame frame = AddPopupFrame(Stretch(screen), "$$settings_title", {660, 800});
  frame.close.SetSound("");
  frame.close.Clicked().Subscribe(screen, [] { Settings().Exit(); });

  Node& music = AddSetting(frame.body, 0, "Music", "icons/music", "$$settings_music");
  Node& effects = AddSetting(frame.body, 1, "Effects", "icons/sound", "$$settings_effects");
  Node& vibration = AddSetting(frame.body, 2, "Vibration", "icons/vibration", "$$settings_vibration");
  AddToggle(vibration, "Switch").Right(24).With<VibrationToggleSwitch>();
  AddLinks(frame.body);
  AddDivider(frame.body).Wide().Bottom(114);

  // The credits are a hidden part of this screen and not a layer of their own: GoToStaff shows
  // them and ExitStaffList hides them.
  Node& staff = AddNode(screen, "StaffList").Stretch().Hidden();
  const PopupFrame credits = AddPopupFrame(staff, "$$settings_staff", {660, 1080}, EPanel::plum);
  credits.close.SetSound("");
  credits.close.Clicked().Subscribe(screen, [] { Settings().ExitStaffList(); });

  screen.Add<ConfigureSceneManager>(ConfigureSceneManager::Parts{
      .bgmVolumeSlider = AddVolume<Tova::BgmVolumeSliderController>(music),
      .seVolumeSlider = AddVolume<Tova::SeVolumeSliderController>(effects),
      .playerIDText = AddFact(frame.body, "PlayerId", "$$settings_player_id", -146),
      .versionNumberText = AddFact(frame.body, "Version", "$$settings_version", 146),
      .staffListObj = staff,
      .staffWindow = credits.window,
      .staffList = AddCredits(credits.body)});
}

}  // namespace

void BuildConfigureScene(Node& scene) {
  // The manager finds, enters and exits the layer by this same constant.
  AddLayer(scene, ConfigureSceneManager::LAYER_NAME, EDrawOrder::overModeBar)
      .Instantiate("Screen", BuildSettings);
}

}  // namespace Chainkeep
