/*
 * Fills a scrolling list with an entry for each help topic and moves the list's layer in and out.
 * Start makes the entries and listens for the layer's back signal. ShowContent goes past the list
 * and creates a page under a parent that the caller names.
 */
#include "services/help/help_scene_manager.h"

#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "platform/storage/enum_name.h"
#include "platform/ui/scroll_view.h"
#include "services/help/help_content_button.h"

namespace Chainkeep {

void HelpSceneManager::Start() {
  // Counts up from 0 to `max`, so the kinds must stay contiguous and `max` must stay last.
  for (int topic = 0; topic < static_cast<int>(EHelpKind::max); ++topic) {
    const auto kind = static_cast<EHelpKind>(topic);
    const Node& entry = scrollRect.Content().Instantiate(std::string(EnumName(kind)), buttonTemplate);
    entry.Require<HelpContentButton>().Set(kind, GetNode());
  }
  GetNode().Require<Tova::Layer>().OnBackThrottled().Subscribe(*this, [this] { OnBack(); });
}

void HelpSceneManager::Enter() {
  Tova::PlaySe("click");
  scrollRect.SetNormalizedPosition(1);
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
}

void HelpSceneManager::Exit() {
  Tova::PlaySe("slide");
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
}

void HelpSceneManager::OnBack() {
  auto* page = GetNode().GetInChildren<HelpContent>();
  page ? page->Exit() : Exit();
}

void HelpSceneManager::ShowContent(EHelpKind kind, Node& parent, std::function<void()> onExit) {
  Tova::PlaySe("click");
  const HelpContent& page = HelpContent::Create(kind, parent);
  // First drops the subscription after one exit; an empty function is not subscribed at all.
  if (onExit) page.OnExit().First().Subscribe(*this, std::move(onExit));
}

}  // namespace Chainkeep
