/*
 * Runs the floor map. CreateStages lays out the run's plan and must come before Enter, which reads
 * that plan to style rooms and roads and to scroll to the right floor. A tap on an open room
 * reaches ChooseRoom, which closes the map, moves the run and opens the battle, event or rest
 * screen. Giving up goes through a dialog to the finish screen.
 */
#include "dungeon/map/stage_select_scene_manager.h"

#include "battle/screen/battle_scene_manager.h"
#include "collection/deck_info/deck_info_scene_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/save/save_data.h"
#include "dungeon/events/occurence_scene_manager.h"
#include "dungeon/finish/dungeon_finish_scene_manager.h"
#include "dungeon/map/canvas_line.h"
#include "dungeon/map/stage_select_background_controller.h"
#include "dungeon/map/stage_select_panel.h"
#include "dungeon/map/status_hp_bar.h"
#include "dungeon/rest/rest_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_music.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "framework/pools/scene_object_pool.h"
#include "platform/graphics/screen.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

constexpr float SWEEP_SECONDS_PER_FLOOR = 0.2f;
constexpr float FOCUS_RUN_UP = 1000;

Tova::LayerManager& Layers() { return Tova::LayerManager::Instance(); }

}  // namespace

void StageSelectSceneManager::doAwake() {
  // A touch hurries the sweep to its end: stopping it would strand the player far from the rooms that are
  // open.
  Service<Input>().Pressed().Subscribe(*this, [this] {
    // Touches at other times must not move the map, so only a running sweep is cut short.
    if (!sweep.IsActive()) return;
    sweep.Kill();
    ScrollTo(0);
  });
}

void StageSelectSceneManager::CreateStages(const DungeonInfo& info) {
  const DungeonManager& run = DungeonManager::Instance();
  plan.emplace(run.StageInfos());
  // Both pools are emptied before the first Birth, so that rooms and roads of an earlier map do
  // not stay on this one.
  for (Tova::SceneObjectPool* pool : {&parts.panelPool, &parts.linePool}) {
    pool->CreatePool();
    pool->KillAll();
  }
  panels.clear();
  for (const MapPlan::Room& room : plan->Rooms()) {
    Node& node = parts.panelPool.Birth()->SetAnchoredPosition(room.position);
    panels.push_back(&node.Require<StageSelectPanel>());
    panels.back()->Set(run.StageInfos()[room.lane][room.floor], room.lane, room.floor,
                       run.IsEveryonesTower());
  }
  lines.clear();
  for (const MapPlan::Road& road : plan->Roads()) {
    // Filled in the order of the plan's roads; ShowProgress pairs lines[i] with Roads()[i].
    lines.push_back(&parts.linePool.Birth()->Require<CanvasLine>());
    lines.back()->Set(road.from.position, road.to.position, ZoneSprite(info.zone, "map_road"));
  }
  parts.backgroundController.Set(*plan, info.zone);
  FitContent();
}

void StageSelectSceneManager::FitContent() const {
  // The size can change before the first CreateStages, when there is nothing to fit yet.
  if (!plan) return;
  const float climb = plan->RoomPosition(0, plan->NumFloors() - 1).y, height = GetNode().Size().y;
  // The last floor stands in the middle of the window at the top of the map; the first floors stand lower in
  // a tall window, so it shows more of the floors ahead instead of more ground behind.
  SetLength(parts.scrollView.Content(), EDirection::vertical, climb + height - Lowering());
  // Measured from the content's middle. With 16 floors climb is 3000, so the map sits at -1500 and
  // floor 0 starts in the middle of the window. In a window 400 taller than the reference it sits
  // at -1600, and floor 0 starts 200 below the middle.
  parts.map.SetAnchoredPosition({0, -(climb + Lowering()) / 2});
}

float StageSelectSceneManager::Lowering() const {
  // Half of the extra height: a window 400 taller than the reference gives 200, a shorter one 0.
  return std::max(0.0f, (GetNode().Size().y - Screen::REFERENCE_SIZE.y) / 2);
}

void StageSelectSceneManager::Enter() {
  const DungeonManager& run = DungeonManager::Instance();
  ShowProgress();
  Layers().Enter(LAYER_NAME, Tova::EMoveType::fade);
  Log::Info("floor : {}", run.Floor());
  // A scroll left over from before would fight with the one started next over the same scroll
  // view.
  KillTweens(*this);
  // A fresh run shows the whole way from the last floor down; later visits go to the floor that
  // can be entered next.
  run.Floor() == 0 ? Sweep() : Focus(run.Floor() + 1);
  // CanGiveUp asks whether the map's layer is active, so this has to follow Layers().Enter.
  parts.backToHomeButton.SetActive(CanGiveUp());
  parts.hpBars.UpdateHPBar(run.PlayerStatus());
  onEnterStageSelect.Emit();
}

void StageSelectSceneManager::ShowProgress() {
  const DungeonManager& run = DungeonManager::Instance();
  const int floor = run.Floor();
  // The floor is tested first, so the run is not asked for its room on a floor it has not reached.
  const auto wasEntered = [&](int lane, int at) { return at <= floor && run.GetRoomIndex(at) == lane; };
  const std::vector<int>& nextLanes = run.CurrStage().nextRoomIndexes;
  for (StageSelectPanel* panel : panels) {
    // Lane numbers repeat on every floor, so the floor must match as well as the lane.
    panel->SetValid(panel->Floor() == floor + 1 && std::ranges::count(nextLanes, panel->RoomIndex()) > 0);
    panel->SetProgress(floor, wasEntered(panel->RoomIndex(), panel->Floor()));
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    using enum CanvasLine::EState;
    const auto& [from, to] = plan->Roads()[i];
    // Roads out of the current room are open. Below it a road counts as travelled only if both its
    // ends were entered: after lane 0 on floor 2 and lane 1 on floor 3, the road between those two
    // is, and one from lane 0 to lane 0 stays plain.
    const auto onward = from.floor == floor ? open : wasEntered(to.lane, to.floor) ? travelled : plain;
    lines[i]->SetState(wasEntered(from.lane, from.floor) ? onward : plain);
  }
  parts.currentPosition.SetAnchoredPosition(plan->RoomPosition(run.GetRoomIndex(floor), floor));
  TweenScale(parts.currentPosition, 1, 0.4f).From(Vec3(0)).SetDelay(0.3f).SetEase(EEase::outBack);
}

void StageSelectSceneManager::Sweep() {
  const float seconds = static_cast<float>(plan->NumFloors()) * SWEEP_SECONDS_PER_FLOOR;
  Log::Info("duration : {}", seconds);
  const auto scroll = [this](float position) { parts.scrollView.SetNormalizedPosition(position); };
  scroll(1);
  // Position 1 is the top of the map and 0 the bottom. With 16 floors the way down takes 3.2
  // seconds after the delay.
  sweep = TweenValue(*this, 1.f, 0.f, seconds, scroll).SetDelay(0.5f).SetEase(EEase::inOutQuad);
}

float StageSelectSceneManager::OffsetOf(int floor) const {
  // Offsets count down from the last floor. With 16 floors, floor 4 lies at 11 * 200 = 2200, or at
  // 2000 if Lowering is 200. The clamp holds the top floors, and a floor past the last, at 0.
  return std::max(0.0f, static_cast<float>(plan->NumFloors() - 1 - floor) * MapPlan::PITCH - Lowering());
}

void StageSelectSceneManager::Focus(int floor) {
  // A larger offset is lower down, so the view starts five floors below its goal and climbs to it.
  parts.scrollView.SetOffset(OffsetOf(floor) + FOCUS_RUN_UP);
  ScrollTo(floor);
}

void StageSelectSceneManager::ScrollTo(int floor) {
  const auto scroll = [this](float value) { parts.scrollView.SetOffset(value); };
  // Starts from the offset that the view reports, so it can take over wherever a sweep was cut
  // short.
  TweenValue(*this, parts.scrollView.Offset(), OffsetOf(floor), 0.5f, scroll).SetEase(EEase::outQuad);
}

void StageSelectSceneManager::Exit() {
  // Makes a repeated call harmless: the signal goes out only if the map was showing.
  if (!Layers().IsContainInActives(LAYER_NAME)) return;
  Layers().Exit(LAYER_NAME, Tova::EMoveType::fade, [this] {
    // Also ends the pulses and the marching dots, which would otherwise loop on unseen.
    for (StageSelectPanel* panel : panels) panel->SetValid(false);
    for (CanvasLine* line : lines) line->SetState(CanvasLine::EState::plain);
  });
  onExitStageSelect.Emit();
}

void StageSelectSceneManager::ChooseRoom(int lane, int floor) {
  // Panels stay valid until Exit's callback runs, so a second tap can still arrive; this turns it
  // away once the layer is no longer active.
  if (!Layers().IsContainInActives(LAYER_NAME)) return;
  Exit();
  DungeonManager& run = DungeonManager::Instance();
  run.ChooseRoom(lane, floor);
  // Read after the run has moved, so this is the room just chosen and not the one left behind.
  const StageInfo& room = run.CurrStage();
  // Battles return before the click, as GoToBattle plays a sound of its own.
  if (IsBattle(room.type)) return GoToBattle(room);
  Tova::PlaySe("click");
  if (room.type == EStageType::occurence) return GoToOccurence();
  if (room.type == EStageType::rest) return GoToRest();
  if (room.type == EStageType::shop) Log::Error("ダンジョンショップはなくなりました");
}

void StageSelectSceneManager::GoToBattle(const StageInfo& room) {
  // The run is put into the room before its screen opens, so the resume state already names the
  // battle.
  DungeonManager::Instance().EnterRoom(EDungeonResumeState::battle);
  Tova::PlaySe("Kalven_101_go");
  Tova::FadeOutBgm(1);
  Layers().Enter(BattleSceneManager::LAYER_NAME, Tova::EMoveType::slideLeft);
  BattleSceneManager::Instance().ReadyBlur();
  BattleSceneManager::Instance().ResetBattle(room);
  // The battle is set up while the screen slides in, and starts a second later.
  Delay(1).Subscribe(*this, [] { BattleSceneManager::Instance().StartBattle(); });
}

void StageSelectSceneManager::GoToOccurence() {
  DungeonManager::Instance().EnterRoom(EDungeonResumeState::occurence);
  OccurenceSceneManager::Instance().Enter(DungeonManager::Instance().PlayerStatus());
}

void StageSelectSceneManager::GoToRest() {
  DungeonManager::Instance().EnterRoom(EDungeonResumeState::rest);
  RestSceneManager::Instance().Enter(DungeonManager::Instance().PlayerStatus());
}

void StageSelectSceneManager::GoToDeckInfo() {
  onGoToDeckInfo.Emit();
  const LeaderStatus& player = DungeonManager::Instance().PlayerStatus();
  DeckInfoSceneManager::Instance().Enter(player.deck.cards, player.relics);
}

bool StageSelectSceneManager::CanGiveUp() const {
  return Layers().IsContainInActives(LAYER_NAME) && DungeonManager::Instance().HasRun() &&
         SaveData::Instance().HasTutorialFinished(ETutorial::tutorialSynthesis);
}

void StageSelectSceneManager::BackToHome() {
  // The button's visibility is set only on Enter, so the conditions are checked again at the tap.
  if (!CanGiveUp()) return;
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  const auto close = [&dialog] { dialog.ExitDialog(); };
  // The handlers outlive this call, so `close` is copied into the first. It closes the dialog
  // before GiveUp opens the finish screen.
  dialog.SetDialog(Tova::GetText("ask_go_back_home"), [=, this] { close(), GiveUp(); }, close);
  dialog.EnterYesNoDialog();
}

void StageSelectSceneManager::GiveUp() {
  FadeToHomeMusic(0.5f, 0);
  DungeonFinishSceneManager& finish = DungeonFinishSceneManager::Instance();
  // Subscribed before the finish screen opens, and for one exit only, so that the end of a later
  // run does not close the map through it. Until then the map stays open underneath.
  finish.OnExit().Take(1).Subscribe(*this, [this] { Exit(); });
  finish.Enter(false);
}

}  // namespace Chainkeep
