#pragma once

#include <string>

#include "core/TransitionType.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/story/Story.h"

class Bobo;
class SceneSO;
class TransitionFX;

/// A trigger through which either player walks out into another scene.
class SwitchScene : public engine::Component {
 public:
  static void Describe(engine::Type<SwitchScene>& type);

  void LaunchTransition(engine::Ref<Bobo> body);

  engine::AssetPtr<SceneSO> NextScene;
  ::TransitionType TransitionType = ::TransitionType::CIRCLE;
  bool FollowMainStory = false;  ///< It stays shut before story step `MainStoryIndex`.
  Story::Index MainStoryIndex = Story::wake;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnUpdate() override;

  engine::Ref<Bobo> targetBobo;
  float axisValue = 0;
};

/// A simpler exit, for the first player alone.
class sceneTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<sceneTrigger>& type);

  void Launch();

  std::string nextScene;
  engine::Ref<TransitionFX> TransitionType;  ///< The circle if unset.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _WalkOut(float axis);
};
