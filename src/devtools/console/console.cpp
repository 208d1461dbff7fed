/*
 * Builds the screen that the test scenes share: a column of controls, and below it a list fed by
 * the log. Log lines can come from another thread, so LogView's capture only queues them under a
 * lock, and Update turns them into labels. Console itself keeps just the controls' node and the
 * row still open for a button, so it may be dropped once the scene is built.
 */
#include "devtools/console/console.h"

#include <mutex>

#include "data/backend/backend_manager.h"
#include "data/save/save_data.h"
#include "devtools/scene_setup.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr float ROW_HEIGHT = 80;

/// Shows the newest lines of the log, and takes the room that the controls leave.
class LogView final : public Component {
 public:
  LogView(ScrollView& list, Node& controls) : list(list), controls(controls) {}

  void Update() override {
    // Worked out on each update, because the controls take no room while inactive and push the log
    // down once the login has shown them.
    const float top = ScreenFrame::HEADER_HEIGHT + (controls.IsActive() ? controls.Size().y : 0) + Theme::GAP;
    if (std::exchange(lastTop, top) != top) Stretch(GetNode(), {Theme::GAP, top, Theme::GAP, Theme::GAP});

    // The temporary lock lasts to the end of this statement: the queue is emptied under it, and
    // the labels are made without it. Were it still held, a line logged from Append would lock the
    // same mutex again.
    const auto lines = (std::scoped_lock(mutex), std::exchange(pending, {}));
    if (lines.empty()) return;
    for (const auto& [level, line] : lines) Append(level, line);
    // The layout comes first, so that the scroll position is applied to the new height.
    RebuildLayout(list.Content());
    list.SetNormalizedPosition(0);
  }

 private:
  static constexpr int MAX_LINES = 200;
  static constexpr size_t MAX_LINE_BYTES = 4000;

  void Append(ELogLevel level, const std::string& line) {
    // Indexed by the level's number, so the order must follow ELogLevel; at() throws for a level
    // without a color.
    static constexpr std::array COLORS{Theme::CREAM, Theme::GOLD, Theme::RED};
    Node& content = list.Content();
    const auto label = AddLabel(content, "Line", {}, Theme::SMALL).Literal().AlignLeft().AutoHeight();
    label.Tint(COLORS.at(static_cast<size_t>(level)))->SetText(line);
    // With 201 children this destroys child 0, the oldest. Should a destroyed child still be
    // counted when the next line comes, 202 children give child 1, so none is destroyed twice.
    if (content.ChildCount() > MAX_LINES) content.Child(content.ChildCount() - MAX_LINES - 1).Destroy();
  }

  ScrollView& list;
  Node& controls;
  float lastTop = 0;
  std::mutex mutex;  // The embedded backend logs from its own thread.
  std::vector<std::pair<ELogLevel, std::string>> pending;
  // Declared last, so that the mutex and the queue exist before the first line comes and outlive
  // the capture.
  Log::Capture capture{[this](ELogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    pending.emplace_back(level, line.substr(0, MAX_LINE_BYTES));
    return false;
  }};
};

/// Returns the column for the controls.
Node& AddScreen(Node& scene, std::string_view title) {
  InitTexts();
  scene.Add<Canvas>(static_cast<int>(EDrawOrder::debug));
  AddScreenFrame(scene, title, EBackground::blue).back.GetNode().SetActive(false);
  const LinearOptions column{.spacing = Theme::GAP,
                             .padding = {Theme::MARGIN, Theme::GAP, Theme::MARGIN, 0},
                             .stretch = true,
                             .fit = true};
  Node& controls = AddColumn(scene, "Controls", column).Wide().Top(ScreenFrame::HEADER_HEIGHT);
  const auto log = AddPanel(scene, "Log", EPanel::well);
  log.With<LogView>(*AddScrollList(log, "Lines", 6).Stretch(4), controls);
  return controls;
}

}  // namespace

Console::Console(Node& scene, std::string_view title) : controls(AddScreen(scene, title)) {}

Console& Console::LogInFirst() {
  // Done before components are added, so that they wait for the login too.
  controls.SetActive(false);
  if (!SaveData::IsLoaded()) {
    SaveData::LoadMain();
    SaveData::TrySaveMain();  // So that the next scene in this folder is the same player.
  }
  BackendManager::Instance().LogIn(true, [controls = Handle(controls)] {
    if (controls) controls->SetActive(true);
  });
  return *this;
}

void Console::AddAction(std::string name, std::string_view caption, std::function<void()> action) {
  // The first button opens a row and the second takes and closes it: three actions make a row of
  // two and a row of one.
  Node* row = std::exchange(openRow, nullptr);
  if (!row) {
    const LinearOptions shared{.spacing = Theme::GAP, .stretch = true, .share = true};
    row = openRow = AddRow(controls, "Row", shared).Height(ROW_HEIGHT);
  }
  AddButton(*row, std::move(name), caption, EButton::secondary).OnClick(controls, std::move(action));
}

TextField& Console::AddField(std::string name, std::string_view placeholder) {
  // Closes a half-filled row; otherwise the next button would land above this field.
  openRow = nullptr;
  return AddTextField(controls, std::move(name), placeholder);
}

Label& Console::AddStatus(std::string name) {
  openRow = nullptr;
  return AddLabel(controls, std::move(name)).Height(ROW_HEIGHT).Literal().Tint(Theme::GOLD);
}

}  // namespace Chainkeep
