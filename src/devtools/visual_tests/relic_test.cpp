/*
 * Builds a scene that lays out the relic table twice, as small icons in one grid and as card
 * panels in a scrolling one. At start the controller walks the table once and fills both grids.
 * Tapping a panel refills the single detail view, which the builder creates beforehand and hands
 * to the controller.
 */
#include "data/relic_views/relic_views_layout.h"
#include "data/relics/relic_database.h"
#include "devtools/scene_setup.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "platform/storage/enum_name.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

constexpr int RELIC_LEVEL = 1;

/// Shows every relic's icon and panel; a tap on a panel shows the relic in detail.
class RelicTest final : public Component {
 public:
  RelicTest(Node& iconsRoot, Node& panelsRoot, RelicInformationView& information)
      : iconsRoot(iconsRoot), panelsRoot(panelsRoot), information(information) {}

  /// Springs from scale 1 to its own.
  static Tween ShowTransform(Node& node, float seconds) {
    // Must come before the new tween: the spring ends at the scale the node has then, so a tap
    // during a running spring could otherwise take a halfway scale as its goal.
    KillTweens(node, true);
    return TweenScale(node, 1, seconds).From().SetEase(EEase::outBack);
  }
  static Tween HideTransform(Node& node) { return TweenScale(node, 0, 0).SetEase(EEase::inBack); }

 private:
  void Start() override {
    for (const RelicData& relic : RelicDatabase::Instance().relics) {
      if (relic.kind != ERelicKind::none) AddRelic(relic.kind);
    }
  }

  void AddRelic(ERelicKind kind) {
    // The size equals the cell of the icon grid that BuildRelicTest() makes.
    AddRelicIcon(iconsRoot, 48).Set(kind);
    // `kind` is captured by value because the tap comes after this call has returned.
    const auto cell = AddPressable(panelsRoot, EnumName(kind)).OnClick(*this, [this, kind] {
      information.Set(kind, RELIC_LEVEL);
      ShowTransform(information.GetNode(), 0.3f);
    });
    AddRelicCardPanel(cell).Set(kind, RELIC_LEVEL);
    // These log the kinds that their tables lack.
    RelicData::SwitchMinorMajor(kind);
    RelicData::ToMinor(kind);
    RelicData::ToMajor(kind);
  }

  Node &iconsRoot, &panelsRoot;
  RelicInformationView& information;
};

}  // namespace

void BuildRelicTest(Node& scene) {
  InitTexts();
  scene.Add<Canvas>();
  AddBackground(scene);
  const auto icons = AddGrid(scene, "Icons", {.cell = Vec2(48), .spacing = Vec2(2)}).Size(700, 350).Top(10);
  const auto panels =
      AddScrollGrid(scene, "Panels", {.cell = RELIC_CARD_PANEL_SIZE, .spacing = Vec2(Theme::GAP)})
          .Stretch({0, 370, 0, 320});
  RelicInformationView& information = AddRelicInformation(scene);
  Widget(information.GetNode()).Bottom(20).Scale(1.08f);
  // Fills the view before the first tap, with the table's last relic.
  information.Set(RelicDatabase::Instance().relics.back().kind, RELIC_LEVEL);
  scene.Add<RelicTest>(icons.GetNode(), panels->Content(), information);
}

}  // namespace Chainkeep
