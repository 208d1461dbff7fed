/*
 * Builds the scenery once and then animates it from a single clock. Awake creates the sky and the
 * terrace, poses them and switches updates off until the layer is entered. Each update advances
 * the clock and lets Pose recompute every moving part from it, so no motion keeps a state of its
 * own. SetZone works apart from that clock and only tweens colors.
 */
#include "home/world/home_scenery.h"

#include <array>
#include <cmath>

#include "platform/core/frame_clock.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

// The tints of one zone: stone colors the terrace, and the other three color the sky.
struct Light {
  Color zenith, horizon, clouds, stone;
};

constexpr Light LightOf(uint32_t zenith, uint32_t horizon, uint32_t clouds, uint32_t stone) {
  return {Color::Hex(zenith), Color::Hex(horizon), Color::Hex(clouds), Color::Hex(stone)};
}

/// By zone.
constexpr std::array LIGHTS{
    LightOf(0x3d8ff0, 0xbdf2ff, 0xffffff, 0xffffff),  // Noon over the meadow.
    LightOf(0x1f7f96, 0xd5f7b4, 0xf0ffe8, 0xe6f5e6),  // Morning mist in the forest.
    LightOf(0xf08a4b, 0xffeaa6, 0xfff1d6, 0xffeed8),  // The desert's heat.
    LightOf(0x5560c8, 0xd9ecff, 0xf0f6ff, 0xe4eeff),  // Frost.
    LightOf(0x5c1a44, 0xff9448, 0xe8907c, 0xffcdbd),  // The volcano's glow.
    LightOf(0x1c1550, 0x9a66dc, 0xa992e0, 0xc4b8ee),  // Night at the castle.
};
constexpr float LIGHT_SECONDS = 0.4f;

// The cat walks this far to each side of the middle, and one lap is the way there and back.
constexpr float CAT_RANGE = 190, CAT_LAP_SECONDS = 22;

}  // namespace

void HomeScenery::Awake() {
  AddSky();
  AddTerrace();
  // Puts everything in its place for time 0, as no update runs before the layer is entered.
  Pose();
  SetEnabled(false);
}

void HomeScenery::AddSky() {
  // Ends 80 units below the top of the wall, so that no gap opens between the sky and the terrace.
  Node& sky = AddNode(GetNode(), "Sky").Stretch({0, 0, 0, WALL_HEIGHT - 80});
  zenith = AddImage(sky, "Zenith").Stretch();
  horizon = AddImage(sky, "Horizon", "home/haze").Stretch();

  struct Spot {
    float height, scale, start, speed;
  };
  // The higher a cloud, the smaller and slower it is, which makes it look farther away. At 0.008 a
  // crossing takes 125 seconds, at 0.017 about 59.
  for (const auto [height, scale, start, speed] :
       {Spot{0.76f, 0.55f, 0.75f, 0.008f}, Spot{0.58f, 0.7f, 0.2f, 0.011f}, Spot{0.36f, 1, 0.68f, 0.017f}}) {
    const auto cloud = AddPicture(sky, "Cloud", "home/cloud").Scale(scale);
    cloud.GetNode().SetAnchor({0.5f, height});
    clouds.push_back({cloud, start, speed});
  }
  // The higher bank comes first. SetZone and Pose rely on this order when they use front() and
  // back().
  for (const float bottom : {50.f, -10.f}) {
    Image& bank = AddImage(sky, "CloudBank", "home/cloud_bank").Height(150).Bottom(bottom).Wide();
    bank.tiled = true;
    cloudBanks.push_back(&bank);
  }
}

void HomeScenery::AddTerrace() {
  const auto stand = [&](std::string name, std::string_view sprite, float x, float y) {
    const auto figure = AddPicture(GetNode(), std::move(name), sprite);
    // With the pivot of its sprite, a figure stands at x from the middle and y from the bottom of
    // the screen.
    figure.GetNode()
        .SetAnchor(Anchor::BOTTOM)
        .SetPivot(figure->GetSprite().Pivot())
        .SetAnchoredPosition({x, y});
    return figure;
  };

  terrace = AddImage(GetNode(), "Terrace", "home/terrace").Size(960, 500).Bottom(WALL_HEIGHT - 440);
  cat = stand("Cat", "battle/cat_walk0", 0, WALL_HEIGHT - 4);
  for (const float side : {-1.f, 1.f}) {
    flags.push_back(stand("Flag", "battle/flag_player0", side * 312, WALL_HEIGHT + 50));
    // Mirrors the pair: the left flag gets an x scale of 1.2, the right one -1.2.
    flags.back()->GetNode().SetLocalScale({-1.2f * side, 1.2f, 1});
  }
  // Left guard first, as Pose flips the facing from one entry to the next.
  guards = {stand("Knight", "fighters/knight0/light/still", -262, WALL_HEIGHT - 130),
            stand("Mage", "fighters/mage0/light/still", 262, WALL_HEIGHT - 130)};
}

void HomeScenery::SetZone(int zone) {
  // Zones past the last light start over: with six lights, zone 7 gets the light at index 1.
  const Light& light = LIGHTS.at(static_cast<size_t>(zone) % LIGHTS.size());
  const auto blend = [](Image* image, Color color) { TweenColor(*image, color, LIGHT_SECONDS); };
  blend(zenith, light.zenith);
  blend(horizon, light.horizon);
  blend(terrace, light.stone);
  for (const Cloud& cloud : clouds) blend(cloud.image, light.clouds);
  // The higher bank takes 18 percent of the zenith's color, which sets it off from the lower one.
  blend(cloudBanks.front(), Lerp(light.clouds, light.zenith, 0.18f));
  blend(cloudBanks.back(), light.clouds);
}

void HomeScenery::Update() {
  // The clock stands still while the component is disabled, so the scenery resumes where it
  // stopped.
  seconds += Time::FIXED_STEP;
  Pose();
}

void HomeScenery::Pose() {
  // Maps any number into the range from 0 up to 1, negative ones too: -0.25 becomes 0.75. The
  // banks need that, as their offsets keep falling.
  const auto wrap = [](float value) { return value - std::floor(value); };
  const auto frame = [&](float perSecond) { return static_cast<int>(seconds * perSecond) % 2; };

  for (const auto& [image, start, speed] : clouds) {
    Node& node = image->GetNode();
    // Adding the cloud's own width hides the jump back to the start. On a screen 1000 wide, a
    // cloud of 200 moves from -600 to 600 and is out of sight at both ends.
    const float span = GetNode().Size().x + node.Size().x;
    node.SetAnchoredPosition({(wrap(start + speed * seconds) - 0.5f) * span, 0});
  }
  cloudBanks.front()->tileOffset.x = wrap(0.4f - 0.012f * seconds);
  cloudBanks.back()->tileOffset.x = wrap(-0.025f * seconds);

  for (Image* flag : flags) flag->SetSprite(frame(3) ? "battle/flag_player1" : "battle/flag_player0");
  for (float facing = 1; Node * guard : guards) {
    // The facing also shifts the phase, so the two guards do not breathe in step. Width shrinks by
    // up to 2 percent while height grows by as much.
    const float breath = 0.02f * std::sin(3 * seconds + facing);
    guard->SetLocalScale(1.2f * Vec3(facing * (1 - breath), 1 + breath, 1));
    facing = -facing;
  }

  // Runs from -1 to 1 in 22 seconds. At 0 s the cat is at -190, at 5.5 s in the middle, at 11 s at
  // 190, where it turns around, and at 16.5 s in the middle again.
  const float lap = 2 * wrap(seconds / CAT_LAP_SECONDS) - 1;  // Rightwards below 0, then back.
  Node& walker = cat->GetNode();
  walker.SetAnchoredPosition({CAT_RANGE * (1 - 2 * std::abs(lap)), walker.AnchoredPosition().y});
  walker.SetLocalScale({lap < 0 ? 1 : -1, 1, 1});
  cat->SetSprite(frame(4) ? "battle/cat_walk1" : "battle/cat_walk0");
}

}  // namespace Chainkeep
