#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/input/InputStruct.h"

namespace engine {
class Controller;
}
class SceneSO;

/// Stops the clock and loads the pause menu on top of the scene when the first player asks for it.
class PauseManager : public engine::Component {
 public:
  static inline engine::Ref<PauseManager> S;
  static void Describe(engine::Type<PauseManager>& type);

  /// Refused during a dialogue or a transition, behind a covered screen and while a menu is open.
  void Pause();
  /// Ignored while the clock runs. Player input stays held for one more physics step and frame.
  void Unpause();

  InputStruct input_pause{InputWorld::Pause};
  engine::AssetPtr<SceneSO> scene_SinglePlayerMenu;

 private:
  void OnCreate() override { S = this; }
  void OnUpdate() override;
  engine::Sequence _Unpause();

  const engine::Controller* controller_ = nullptr;  ///< The first player's, a frame ago: losing it pauses the game.
};
