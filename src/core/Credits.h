#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class MeshRenderer;
}  // namespace engine

class SceneSO;
class SimpleAudioSource;

/// Scrolls the credits. After the final boss they can't be skipped, and the adventure starts over from where it began.
class Credits : public engine::Component {
 public:
  static constexpr engine::Vec2 restartPosition{636.9f, 642.27f};

  static void Describe(engine::Type<Credits>& type);

  void Launch();
  /// Does nothing after the final boss.
  void Skip();

  engine::Ref<engine::Box> rect_creditsBlock;  ///< Hangs from the top of the wrapper.
  engine::Ref<engine::Box> rect_wrapper;
  float speed = 5;                      ///< Canvas units a second.
  engine::AssetPtr<SceneSO> nextScene;  ///< Where they lead when they are no ending.
  engine::AssetPtr<SceneSO> scene_HQBoss;
  engine::AssetPtr<SceneSO> restartScene;
  bool forceAsEnding = false;
  engine::Ref<SimpleAudioSource> music;
  engine::Ref<engine::Object> mayor, thanks;                  ///< Shown once the story is over.
  engine::Ref<engine::MeshRenderer> meshRenderer_background;  ///< Shown until then.
  engine::Ref<engine::Object> go_backButton;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Finish();

  engine::Vec2 currentPosition{0};
  bool comeFromBoss = false;
};
