/*
 * Lays out the debug window and joins it to DebugSceneManager. The controls come first, because
 * the manager's constructor takes those that hold or show values as its Parts; whatever needs the
 * manager itself is connected afterwards in BuildDebugScene. Plain buttons carry a pointer to a
 * member function and look the manager up when clicked. If the game is not running yet, the scene
 * also boots it and then enters the window.
 */
#include "battle/screen/capture_screen.h"
#include "data/boot/system_manager.h"
#include "data/parameters/constants.h"
#include "devtools/debug_layer/debug_scene_manager.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

using Manager = DebugSceneManager;

constexpr float ROW_HEIGHT = 80;

struct Action {
  const char *name, *caption;
  // Each action has this one signature, which lets a single table type describe all the plain
  // buttons.
  void (Manager::*run)();
  EButton style = EButton::secondary;
};

Widget<> AddLine(Node& list, std::string name) {
  return AddRow(list, std::move(name), {.spacing = 12, .stretch = true, .share = true}).Height(ROW_HEIGHT);
}

void AddActions(Node& row, std::initializer_list<Action> actions) {
  for (const Action& action : actions) {
    // Copies the pointer, because the list of actions is gone by the time of a click. The manager
    // is looked up then and not here, since it is created only after the controls.
    AddButton(row, action.name, action.caption, action.style).OnClick(row, [run = action.run] {
      (Manager::Instance().*run)();
    });
  }
}

Label& AddCaption(Node& row, std::string_view text) { return AddLabel(row, "Caption", text).OneLine(); }

/// The controls that show a value are the manager's parts; the buttons only call it.
Manager::Parts AddControls(Node& list, CaptureScreen& capture) {
  AddSectionTitle(list, "BattleTitle", "Battle and map");
  AddActions(AddLine(list, "Battle"), {{"WinBattle", "Win", &Manager::WinBattle, EButton::primary},
                                       {"WinTower", "Win Run", &Manager::WinTower, EButton::primary},
                                       {"LoseBattle", "Lose", &Manager::LoseBattle, EButton::danger}});
  Node& rooms = AddLine(list, "Rooms");
  AddCaption(rooms, "Rooms of new maps");
  Dropdown& roomType = AddDropdown(rooms, "RoomType", {"As designed", "All elite", "All boss"});
  AddActions(rooms, {{"DumpStageInfos", "Log Map", &Manager::DumpStageInfos}});

  AddSectionTitle(list, "PlayerTitle", "Player");
  AddActions(AddLine(list, "Gifts"), {{"AddDiamonds", "Diamonds", &Manager::AddDiamonds, EButton::gold},
                                      {"AddGolds", "Gold", &Manager::AddGolds, EButton::gold},
                                      {"AddNumTickets", "Tickets", &Manager::AddNumTickets, EButton::gold}});
  // Not made with AddLine, which shares the width out among its children. Here the caption takes 0
  // to 150 and the number 150 to 200, and the slider has the rest from 220 on.
  const auto progress = AddNode(list, "Progress").Height(ROW_HEIGHT);
  AddLabel(progress, "Caption", "Dungeon").Size(150, ROW_HEIGHT).Left();
  Label& dungeonText = AddLabel(progress, "Dungeon", "0").Size(50, ROW_HEIGHT).Left(150).Tint(Theme::GOLD);
  Slider& dungeon = AddSlider(progress, "DungeonSlider").Stretch({220, 0, 0, 0});
  // Dungeons count from 0: if there were 5, the slider would end at 4.
  dungeon.SetRange(0, MAX_DUNGEON - 1, true);
  AddActions(AddLine(list, "Collection"),
             {{"FakeProgress", "Fake Progress", &Manager::MakePlayerDataFromVirtualNumGachaOfDungeon},
              {"AllCardsFirstLevel", "All Cards, First Level", &Manager::AllCardsFirstLevel}});

  AddSectionTitle(list, "DayTitle", "Day and save");
  Node& day = AddLine(list, "Day");
  // Starts empty; the label goes to the manager with the other parts.
  Label& dateText = AddCaption(day, {});
  // BuildDebugScene finds this slider by its name, so the two strings must change together.
  Slider& date = AddSlider(day, "DateSlider");
  AddActions(AddLine(list, "Cloud"), {{"TowerUpdate", "New Tower", &Manager::DebugEveryonesTowerUpdate},
                                      {"SaveBackUp", "Back Up", &Manager::SaveBackUp},
                                      {"LoadBackUp", "Restore", &Manager::LoadBackUp}});
  AddActions(AddLine(list, "Rest"),
             {{"Muteki", "Muteki", &Manager::Muteki, EButton::quiet},
              {"DeleteSaveData", "Delete Save, Quit", &Manager::DeleteSaveData, EButton::danger}});

  AddSectionTitle(list, "CaptureTitle", "Screen capture");
  AddActions(AddLine(list, "Capture"), {{"DebugCapture", "Capture", &Manager::DebugCapture},
                                        {"DebugBlur", "Blur", &Manager::DebugBlur},
                                        {"DebugApplyImage", "Show", &Manager::DebugApplyImage}});
  Image& image = AddPicture(AddPanel(list, "Preview", EPanel::well).Height(360), "Image").Stretch(12);
  // The order must follow the members of Parts. Two sliders and two labels are among them, so
  // swapping date with dungeon, or their texts, would still compile.
  return {date, dateText, roomType, dungeon, dungeonText, capture, image};
}

Task<> BootAndEnter() {
  co_await Service<Scenes>().LoadAsync("Boot");
  // A loaded scene does not mean a finished boot, hence the second wait. The instance is asked for
  // only after Boot has been loaded.
  co_await WaitUntil([] { return SystemManager::Instance().IsBooted(); });
  Manager::Instance().Enter();
}

}  // namespace

void BuildDebugScene(Node& scene) {
  Node& layer = AddLayer(scene, Manager::LAYER_NAME, EDrawOrder::debug);
  AddBackdrop(layer);
  const auto window = AddPanel(layer, "Window", EPanel::plum).Stretch({12, 76, 12, 12});
  Node& list = AddScrollList(window, "List", 8, 8).Stretch(24)->Content();
  // The arguments are evaluated first, so the capture component and all the controls exist before
  // the manager is constructed.
  auto& manager = scene.Add<Manager>(AddControls(list, scene.Add<CaptureScreen>(layer.Require<Canvas>())));

  // Looked up again by name, because the parts have already been handed over and this handler
  // needs the finished manager.
  list.Find("DateSlider")->Require<Slider>().Changed().Subscribe(manager, [&] { manager.UpdateDebugDate(); });
  // Shared by the close button and the layer's back event, so that both ways out do the same. The
  // capture refers to the component itself and so stays valid after this function returns.
  const auto exit = [&manager] { manager.Exit(); };
  AddCloseButton(window).TopRight(0, -56).OnClick(manager, exit);
  layer.Require<Tova::Layer>().OnBack().Subscribe(manager, exit);

  // The opener has a canvas of its own outside the layer, one step below it in drawing order, so
  // that the window covers the button.
  const auto corner =
      AddNode(scene, "Opener").Stretch().With<Canvas>(static_cast<int>(EDrawOrder::debug) - 1);
  const auto secret = AddPressable(corner, "DebugSecretButton").Size(40).TopLeft();
  secret.OnClick(manager, [&manager] { manager.Enter(); }).With<DebugSecretButton>();

  // FindInstance is used because having no instance is an expected answer here. If the game
  // already runs, nothing is booted and entering is left to the corner button.
  if (!SystemManager::FindInstance()) Spawn(scene, BootAndEnter());
}

}  // namespace Chainkeep
