#pragma once

#include <string_view>

#include "collection/picker/card_select_scene_manager.h"
#include "collection/picker/synthesis_candidate_card.h"
#include "framework/layers/layer_manager.h"

namespace Chainkeep {

/// Closes a screen that stands behind the card picker, and the picker with it.
inline void ExitPickerScreen(std::string_view layerName) {
  SynthesisCandidateCard::SetOnSelected({});
  SynthesisCandidateCard::ClearSelectedCount();
  Tova::LayerManager::Instance().Exit(layerName, Tova::EMoveType::slideLeft);
  CardSelectSceneManager::Instance().Exit();
}

}  // namespace Chainkeep
