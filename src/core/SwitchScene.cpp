/*
 * Sends a body that enters a trigger to another scene and keeps it walking while the transition
 * plays. Both exits ask TransitionModule first and change nothing if it refuses. Once accepted,
 * they stop the camera from following and hold the stick towards the exit until isPlaying ends,
 * SwitchScene through OnUpdate and sceneTrigger through a sequence.
 */
#include "core/SwitchScene.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionFX.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "progress/story/StoryCodec.h"

using namespace engine;

namespace {

/// The stick of a body that strolls on through an exit.
float AxisTowards(const Transform& exit, const Bobo& body) {
  // A body at x 3 with the exit at x 5 gets 0.5, and one at x 7 gets -0.5. Callers take the value
  // once at launch, so it doesn't flip when the body passes the exit's middle.
  return 0.5f * Sign(exit.position().x - body.bodyRb->position().x);
}

}  // namespace

void SwitchScene::Describe(Type<SwitchScene>& type) {
  type.Required("NextScene", &SwitchScene::NextScene)
      .Field("TransitionType", &SwitchScene::TransitionType)
      .Field("FollowMainStory", &SwitchScene::FollowMainStory)
      .Field("MainStoryIndex", &SwitchScene::MainStoryIndex)
      .Shorthand("NextScene")
      .Action("LaunchTransition", &SwitchScene::LaunchTransition);
}
ENGINE_COMPONENT(SwitchScene);

void SwitchScene::OnTriggerEnter(Collider& other) {
  if (!LevelSpecific::S->IsBobo(&other)) return;
  // Reaching the step is enough: with MainStoryIndex equal to the slot's, the exit is open.
  if (FollowMainStory && GameManager::CurrentSlot().MainStoryIndex < MainStoryIndex) return;
  LaunchTransition(LevelSpecific::S->lastAskedBobo);
}

void SwitchScene::LaunchTransition(Ref<Bobo> body) {
  if (!TransitionModule::S->SceneTransition_Smooth(NextScene, true, TransitionType)) return;
  LevelSpecific::S->BoboCam->shouldFollow = false;
  targetBobo = body;
  axisValue = AxisTowards(transform(), *body);
  // OnCreate left the component disabled, so this is what starts OnUpdate, which needs the target
  // and axis set above.
  SetEnabled(true);
}

void SwitchScene::OnUpdate() {
  if (!TransitionModule::S->isPlaying) return SetEnabled(false);
  targetBobo->axisHorizontal = axisValue;
}

void sceneTrigger::Describe(Type<sceneTrigger>& type) {
  type.Required("nextScene", &sceneTrigger::nextScene)
      .Field("TransitionType", &sceneTrigger::TransitionType)
      .Shorthand("nextScene")
      .Action("Launch", &sceneTrigger::Launch);
}
ENGINE_COMPONENT(sceneTrigger);

void sceneTrigger::Validate(Problems& problems) const {
  // The name goes through Destination before the lookup, so the resolved name is the one that must
  // be a listed scene.
  if (Scenes::IndexOf(TransitionModule::Destination(nextScene)) < 0) problems.Add("there is no scene '{}'", nextScene);
}

void sceneTrigger::OnTriggerEnter(Collider& other) {
  // Compares with the body collider alone, so another collider on the same character doesn't set
  // off the exit.
  if (LevelSpecific::S->Bobo->bodyCollider.get() != &other) return;
  Log::Info("Switching scene to {}", nextScene);
  Launch();
}

void sceneTrigger::Launch() {
  if (!TransitionModule::S->SceneTransition_Smooth(nextScene, true, TransitionModule::usualCloseDuration,
                                                   TransitionType))
    return;
  LevelSpecific::S->BoboCam->shouldFollow = false;
  StartSequence(_WalkOut(AxisTowards(transform(), *LevelSpecific::S->Bobo)));
}

Sequence sceneTrigger::_WalkOut(float axis) {
  while (TransitionModule::S->isPlaying) {
    LevelSpecific::S->Bobo->axisHorizontal = axis;
    co_await NextFrame;
  }
}
