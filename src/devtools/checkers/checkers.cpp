/*
 * Walks the world's node tree for components that show a given text or picture, and logs the path
 * of each match. A check makes a Report, calls AddAll for each kind of component with a test for a
 * match, and ends with Write. BuildCheckers adds both checkers to the scene's own node, which
 * keeps this scene's fields and log lines out of the results.
 */
#include "devtools/checkers/checkers.h"

#include "collection/boxes/treasure_box_database.h"
#include "devtools/console/console.h"
#include "devtools/scene_setup.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/core/world.h"
#include "platform/field/renderers.h"

namespace Chainkeep {
namespace {

/// Pools and the battlefield hang on the world's root, beside the scenes.
std::string_view SceneLabel(const Node& node) {
  const Node* top = &node;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  return Service<Scenes>().IsLoaded(top->Name()) ? "in Scene" : "outside Scenes";
}

class Report {
 public:
  explicit Report(const Node& ignored) : ignored(ignored) {}

  template <class T>
  void AddAll(std::string_view kind, auto matches) {
    for (const T* component : World::Current().Root().GetAllInChildren<T>()) {
      const Node& node = component->GetNode();
      if (node.IsDescendantOf(ignored) || !matches(*component)) continue;
      // One entry for each component, so a node with two matching components is listed and counted
      // twice.
      text += fmt::format("{} : {}:{}\n", kind, node.Path(), SceneLabel(node));
      ++count;
    }
  }

  void Write(std::string_view closingLine) const {
    Log::Info("{} objects are found!", count);
    // All matches go out as one message, of which the console's log view keeps the first 4000
    // bytes.
    Log::Info("{}", text);
    Log::Info("{}", closingLine);
  }

 private:
  const Node& ignored;
  std::string text;
  int count = 0;
};

}  // namespace

void TextChecker::Check() const {
  // An empty checkText is found in every text, so it lists them all.
  const auto contains = [this](const std::string& text) { return text.find(checkText) != text.npos; };
  Report report(GetNode());
  report.AddAll<Label>("Text", [&](const Label& label) { return contains(label.GetText()); });
  report.AddAll<TextRenderer>("FieldText",
                              [&](const TextRenderer& each) { return contains(each.text.String()); });
  report.Write("Used Text Check Done!");
}

void UsedSpriteChecker::Check() const {
  // Serves both component types. The sprite is tested first because there may be none, and the
  // name must match in full, not in part as with texts.
  const auto shows = [this](const auto& each) {
    return each.GetSprite() && each.GetSprite().Name() == checkName;
  };
  Report report(GetNode());
  report.AddAll<SpriteRenderer>("Used", shows);
  report.AddAll<Image>("Used", shows);
  report.Write("Used Sprite Check Done!");
}

void BuildCheckers(Node& scene) {
  Console console(scene, "Checkers");
  TextField& text = console.AddField("CheckText", "A part of a text");
  // The capture's initializer runs once, while the scene is built, so clicks reuse one checker
  // instead of adding more.
  console.AddAction("FindText", "Find text", [&text, &checker = scene.Add<TextChecker>()] {
    checker.checkText = text.GetText();
    checker.Check();
  });
  TextField& name = console.AddField("CheckName", "A picture, such as icons/gold");
  console.AddAction("FindSprite", "Find picture", [&name, &checker = scene.Add<UsedSpriteChecker>()] {
    checker.checkName = name.GetText();
    checker.Check();
  });
  console.AddAction("BoxOdds", "Write the box odds", [] {
    TreasureBoxDatabase::Instance().PrintProbabilities(Service<DeveloperOptions>().outputDir);
  });
  // A builder cannot await, so the load runs on as a task of this scene.
  Spawn(scene, Service<Scenes>().LoadAsync("Boot"));
}

}  // namespace Chainkeep
