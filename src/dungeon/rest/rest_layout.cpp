/*
 * Builds the camp of the rest room and connects its two choices to the RestSceneManager. The
 * message and the healing light are made visible here; the manager's Enter switches them off and
 * Rest shows them. The hit point bars come with the room's frame and are only passed on.
 */
#include "data/parameters/constants.h"
#include "data/text/tag_processor.h"
#include "dungeon/rest/rest_scene_manager.h"
#include "dungeon/run/room_layout.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

// Shared by the choices and the message, which takes their place once the player rests.
constexpr float CHOICES_Y = -290;

void AddCampfire(Node& scene) {
  Node& fire = AddNode(scene, "Fire").At(0, -138);
  const auto glow =
      AddImage(fire, "Glow", "ui/glow").Size(440, 360).At(0, 40).Tint(Theme::ORANGE.WithAlpha(0.5f));
  // The glow swings between 0.3 and 0.7 for as long as it exists, so the 0.5 of its tint is just a
  // starting colour.
  TweenAlpha(*glow, 0.3f, 0.7f).SetEase(EEase::inOutSine).SetLoops(LOOP_FOREVER, ELoop::yoyo);
  Node& flame = AddPicture(fire, "Flame", "rest/flame");
  // Scaling works from the pivot. With it at the bottom the flame's foot stays on the fire while
  // the tip rises and falls; from the centre, both ends would move.
  flame.SetPivot(Anchor::BOTTOM);
  TweenScale(flame, Vec3(0.92f, 1.12f, 1), 0.35f)
      .SetEase(EEase::inOutSine)
      .SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

/// A green light with crosses that rise through it.
Node& AddRecovery(Node& scene) {
  constexpr int NUM_CROSSES = 7;
  Node& recovery = AddImage(scene, "Recovery", "ui/fade").Stretch().Tint(Theme::GREEN.WithAlpha(0.6f));
  // 7 / 2 is 3, so the places run from -3 to 3 and the crosses stand 90 apart from -270 to 270,
  // centred on the light.
  constexpr int MIDDLE = NUM_CROSSES / 2;
  for (int i = 0; i < NUM_CROSSES; ++i) {
    // Stepping by 3 modulo 7 gives lags of 0, 3, 6, 2, 5, 1, 4: each value once, and never close
    // values side by side in rising order. The crosses thus look scattered without random numbers.
    // This relies on 3 and NUM_CROSSES having no common factor.
    const auto place = static_cast<float>(i - MIDDLE), lag = static_cast<float>(i * 3 % NUM_CROSSES);
    // Sizes go from 84 at lag 0 down to 48 at lag 6. Another cross or two would still give
    // positive sizes, but each step of lag takes off 6.
    Node& cross = AddPicture(recovery, "Cross", "effects/heal_cross").Size(84 - lag * 6).At(place * 90, -310);
    // The smaller a cross, the slower it rises: 1.2 seconds at lag 0 and 2.1 at lag 6. As the
    // periods differ, the crosses drift out of step.
    TweenLocalMove(cross, EAxis::y, 310, 1.2f + lag * 0.15f).SetEase(EEase::linear).SetLoops(LOOP_FOREVER);
  }
  return recovery;
}

Widget<ThemedButton> AddChoice(Node& row, std::string name, std::string_view picture, std::string_view title,
                               std::string_view text) {
  // The panel itself becomes the button, so the whole card can be pressed, picture and text
  // included.
  const auto choice = AddPanel(row, std::move(name), EPanel::plate).Size(324, 350).With<ThemedButton>();
  AddPicture(choice, "Picture", picture).Size(200, 150).Top(16);
  AddLabel(choice, "Name", title, Theme::INK_HEADING).Wide(16).Top(164).OneLine();
  // Begins 222 below the top, under the name, and ends 24 above the bottom, which leaves 104 of
  // the card's 350 for the text.
  Node& inset = AddPanel(choice, "Inset", EPanel::inset).Stretch({16, 222, 16, 24});
  AddLabel(inset, "Text", text, Theme::Inked(24)).Stretch({10, 4});
  return choice;
}

}  // namespace

void BuildRestScene(Node& scene) {
  const RoomFrame room =
      AddRoomLayer(scene, RestSceneManager::LAYER_NAME, EBackground::blue, "rest/camp", "$$rest_title");
  AddCampfire(room.scene);

  // Uses the same constant as RecoverByRest, so the promise follows the effect when the amount
  // changes. The cast drops a fraction from the text only.
  const std::string healing = GetTextWith("rest_heal", static_cast<int>(REST_RECOVER_AMOUNT));
  Node& choices = AddRow(room.screen, "Choices").At(0, CHOICES_Y);
  const auto rest = AddChoice(choices, "Heal", "rest/heal", "$$rest_heal_name", healing);
  const auto synthesis =
      AddChoice(choices, "Synthesis", "rewards/synthesis", "$$reward_synthesis_name", "$$rest_synthesis");
  Node& message = AddPanel(room.screen, "RestMessage", EPanel::bubble).Size(620, 170).At(0, CHOICES_Y);
  AddLabel(message, "Text", "$$rest_message", Theme::Inked(32)).Stretch(Theme::MARGIN);

  auto& manager =
      room.screen.Add<RestSceneManager>(RestSceneManager::Parts{.recoverImage = AddRecovery(room.scene),
                                                                .restMessage = message,
                                                                .choices = choices,
                                                                .synthesisPanel = synthesis,
                                                                .stageSelectCurrentPosition = room.hpBars});
  // Both handlers ignore a press once a choice has been made, so neither button needs a throttle
  // here.
  rest.OnClick(manager, [&manager] { manager.Rest(); });
  synthesis.OnClick(manager, [&manager] { manager.Synthesize(); });
}

}  // namespace Chainkeep
