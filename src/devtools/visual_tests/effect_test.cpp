/*
 * Builds a scene for looking at effects one by one. A dropdown holds the name of the chosen kind,
 * and the side buttons and arrow keys only move that choice; the Emit button and Enter read it
 * back and create the effect. Depending on its recipe, the effect is placed on the field or on a
 * card backdrop. The handle to the shown effect is what lets the next emit remove it first.
 */
#include "battle/view/effects/effect_database.h"
#include "battle/view/effects/effect_manager.h"
#include "battle/view/fields/field_picture.h"
#include "data/parameters/parameters.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "platform/field/camera.h"
#include "platform/storage/enum_name.h"
#include "platform/ui/input.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Shows one effect at a time, chosen from a list or with the arrow keys.
class EffectTestController final : public Component {
 public:
  EffectTestController(Dropdown& dropdown, Node& uiEffectBG) : dropdown(dropdown), uiEffectBG(uiEffectBG) {}

  void OnClickEmitButton() {
    EffectManager::Dismiss(effectObject);
    const EEffect kind = GetSelectedEffect();
    const auto& recipes = EffectDatabase::Instance().recipes;
    // A kind without a recipe counts as a field effect; the contains() check keeps at() from
    // throwing for it.
    const bool isInterface = recipes.contains(kind) && recipes.at(kind).isInterface;
    const Vec3 place = FieldPicture::Ground(FieldPicture::LANES_CENTER) +
                       Camera::Main().Forward() * Parameters::Instance().effectOffset;
    EffectManager& effects = EffectManager::Instance();
    effectObject = isInterface ? effects.BirthOnCanvas(kind, uiEffectBG) : effects.BirthAt(kind, place);
    // When no effect was born, the backdrop stays as it was.
    if (effectObject) uiEffectBG.SetActive(isInterface);
  }

  void ChangeDropdownValue(int increase) const { dropdown.Choose(dropdown.Index() + increase); }

 private:
  void Awake() override {
    std::vector<std::string> names;
    // Starts at 1, so value 0 has no entry and the entry at index 4 is the kind with value 5.
    for (int kind = 1; kind < static_cast<int>(EEffect::max); ++kind)
      names.push_back(EnumName(EEffect{kind}));
    dropdown.SetOptions(std::move(names));
    Service<Input>().KeyPressed().Subscribe(*this, [this](EKey key) { OnKey(key); });
  }

  void OnKey(EKey key) {
    constexpr int PAGE = 5;
    if (key == EKey::enter) OnClickEmitButton();
    if (key == EKey::down || key == EKey::up) ChangeDropdownValue(key == EKey::down ? 1 : -1);
    // From index 7, right asks for 12 and left for 2.
    if (key == EKey::right || key == EKey::left) ChangeDropdownValue(key == EKey::right ? PAGE : -PAGE);
  }

  // Works because the options are the enum's own names; a caption that matches none of them gives
  // `none`.
  EEffect GetSelectedEffect() const { return ParseEnum<EEffect>(dropdown.Caption()).value_or(EEffect::none); }

  Dropdown& dropdown;
  Node& uiEffectBG;
  Handle<Node> effectObject;
};

}  // namespace

void BuildEffectTest(Node& scene) {
  const FieldStage stage = AddFieldStage(scene);
  const auto backdrop = AddPanel(stage.layer, "Backdrop", EPanel::plum).Size(640).At(0, 180).Hidden();
  AddPicture(backdrop, "Card", "cards/back");
  Dropdown& dropdown = AddDropdown(stage.controls, "Effect").Top(60);
  auto& test = scene.Add<EffectTestController>(dropdown, backdrop.GetNode());
  AddIconButton(stage.controls, "Prev", "icons/back").TopLeft(44, 56).OnClick(test, [&test] {
    test.ChangeDropdownValue(-1);
  });
  AddIconButton(stage.controls, "Next", "icons/next").TopRight(44, 56).OnClick(test, [&test] {
    test.ChangeDropdownValue(1);
  });
  AddButton(stage.controls, "Emit", "Emit").Bottom(60).OnClick(test, [&test] { test.OnClickEmitButton(); });
}

}  // namespace Chainkeep
