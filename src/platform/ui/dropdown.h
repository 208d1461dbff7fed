#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Chainkeep {

/// A button that shows one of several options and opens a list of them in front of everything else. A tap
/// beside the list closes it.
class Dropdown final : public Button {
 public:
  /// Fills a node that covers the dropdown with one entry per option, each of which calls Choose.
  using ListTemplate = std::function<void(Node&, Dropdown&)>;

  Dropdown(Label& caption, ListTemplate buildList);

  const std::vector<std::string>& Options() const { return options; }
  /// Silently selects the first.
  void SetOptions(std::vector<std::string> value);
  int Index() const { return index; }
  const std::string& Caption() const { return caption.GetText(); }
  /// Selects an option, clamped to the list, and closes the list. Emits Changed if it is another one.
  void Choose(int newIndex);
  const Stream<int>& Changed() const { return changed; }

  void OnDisable() override;

 private:
  void Open();
  void Close();

  Label& caption;
  ListTemplate buildList;
  std::vector<std::string> options;
  int index = 0;
  Handle<Node> list;
  Subject<int> changed;
};

}  // namespace Chainkeep
