#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class SceneSO;
class SFX_Object;

/// The card that follows a lost fight: try again, or leave.
class RetryPanel : public engine::Component {
 public:
  static constexpr float appearDuration = 1;

  static void Describe(engine::Type<RetryPanel>& type);

  /// Shows the card, waits for the first player's answer, then saves and loads this scene again or the other. A fight
  /// that is tried again from its very start may load again without saving.
  engine::Sequence _RetryOrLeave(engine::AssetPtr<SceneSO> sceneToLeaveFor, bool saveOnRetry = true);
  void Retry() { Answer(Choice::Retry); }
  void Leave() { Answer(Choice::Leave); }
  bool isAsking() const { return gameover_wrapper_inputs->active(); }

  engine::Ref<engine::Object> gameover_wrapper, gameover_wrapper_inputs;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Transform> rectTransform_gameOver;
  engine::AssetPtr<SFX_Object> SFX_UI_Confirm, SFX_UI_Back;

 private:
  enum class Choice { None, Retry, Leave };

  engine::Sequence _Appear();
  void Answer(Choice choice);

  Choice choice_ = Choice::None;
};
