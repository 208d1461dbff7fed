/*
 * Builds a scene that shows one fighter view in the middle of the lanes and steps it through the
 * fighter table. The controller keeps an index into that table and fills the same view again for
 * each kind instead of replacing it. The Attack and Walk buttons bypass the controller and play
 * straight on the view.
 */
#include "battle/view/battlefield_view.h"
#include "battle/view/fields/field_picture.h"
#include "battle/view/fighters/battle_fighter_view.h"
#include "data/fighters/fighter_database.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "platform/storage/enum_name.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Steps through the looks of all fighter kinds. Each step shows the kind that it leaves.
class FighterViewTest final : public Component {
 public:
  FighterViewTest(BattleFighterView& view, Label& nameText) : view(view), nameText(nameText) {}

  void Step(int by) {
    Show();
    const auto count = static_cast<int>(FighterDatabase::Instance().fighters.size());
    // Adding `count` keeps the left side of % from going negative, which would give a negative
    // index: with 12 kinds, -1 from index 0 gives 11 % 12 = 11. This holds while `by` is no less
    // than -count.
    index = (index + count + by) % count;
  }

 private:
  void Start() override { Show(); }

  void Show() const {
    constexpr float SIZE = 0.625f;
    const FighterDatabase& fighters = FighterDatabase::Instance();
    const EFighterKind kind = fighters.fighters.at(index).kind;
    view.Set(ETeam::enemy, *fighters.Create(kind, "0", 1), SIZE, 0);
    nameText.SetText(EnumName(kind));
  }

  BattleFighterView& view;
  Label& nameText;
  int index = 0;
};

}  // namespace

void BuildFighterViewTest(Node& scene) {
  const FieldStage stage = AddFieldStage(scene);
  auto& view = BattleFighterView::Create(*stage.field.units);
  view.GetNode().SetWorldPosition(FieldPicture::Ground(FieldPicture::LANES_CENTER));
  auto& test = scene.Add<FighterViewTest>(
      view, *AddLabel(stage.controls, "Kind", {}, Theme::HEADING).Width(400).Top(76));
  AddIconButton(stage.controls, "Prev", "icons/back").TopLeft(44, 56).OnClick(test, [&test] {
    test.Step(-1);
  });
  AddIconButton(stage.controls, "Next", "icons/next").TopRight(44, 56).OnClick(test, [&test] {
    test.Step(1);
  });
  AddButton(stage.controls, "Attack", "Attack").Bottom(60, -160).OnClick(view, [&view] {
    view.PlayAttack();
  });
  AddButton(stage.controls, "Walk", "Walk", EButton::secondary).Bottom(60, 160).OnClick(view, [&view] {
    view.PlayWalk();
  });
}

}  // namespace Chainkeep
