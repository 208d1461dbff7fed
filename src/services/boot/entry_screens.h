#pragma once

#include "framework/core/singleton.h"
#include "framework/layers/layer_manager.h"

// Two screens for the way into the game, which goes straight to the home screen and opens neither.
namespace Chainkeep {

class TitleSceneManager final : public Tova::SingletonComponent<TitleSceneManager> {};

class LoginBonusSceneManager final : public Component {
 public:
  static constexpr const char* LAYER_NAME = "LoginBonus";

  void Enter() { Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade); }
  void Exit() { Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade); }
};

}  // namespace Chainkeep
