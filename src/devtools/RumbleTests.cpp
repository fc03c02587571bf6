/*
 * Tries out the first player's rumble in two ways. RumbleTest ties switches in the world to
 * one-shot rumbles and to a single loop, which it holds in loop_ and weakens with Bobo's distance
 * from the helix. RumbleTestScene builds its rumbles on the spot from slider values. Both send
 * them through the player's vibration calls.
 */
#include "devtools/RumbleTests.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "services/input/InputWorld.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "world/switches/BaseButton.h"

using namespace engine;

namespace {

PlayerManager::PlayerClass& FirstPlayer() { return PlayerManager::S->GetPlayer(0); }

}  // namespace

void RumbleTest::Describe(Type<RumbleTest>& type) {
  type.DevelopmentOnly();

  using R = RumbleTest;
  type.Required("button_short", &R::button_short).Required("button_long", &R::button_long);
  type.Required("button_startLoop", &R::button_startLoop).Required("button_stopLoop", &R::button_stopLoop);
  type.Required("button_stopAll", &R::button_stopAll).Required("helix", &R::helix);
  type.Field("rumble_short", &R::rumble_short)
      .Field("rumble_long", &R::rumble_long)
      .Field("rumble_loop", &R::rumble_loop);
  type.Field("duration_short", &R::duration_short).Field("duration_long", &R::duration_long);
  type.Field("loop_minDistance", &R::loop_minDistance).Field("loop_maxDistance", &R::loop_maxDistance);
}
ENGINE_COMPONENT(RumbleTest);

void RumbleTest::OnStart() {
  // The switches are Required, so they are used here without a null check.
  button_short->Event_ON.Add(this, &RumbleTest::FireRumble_Short);
  button_long->Event_ON.Add(this, &RumbleTest::FireRumble_Long);
  button_startLoop->Event_ON.Add(this, &RumbleTest::StartLoop);
  button_stopLoop->Event_ON.Add(this, &RumbleTest::StopLoop);
  button_stopAll->Event_ON.Add(this, &RumbleTest::StopAll);
}

void RumbleTest::FireRumble_Short() { FirstPlayer().Vibrate_OneShot(rumble_short, duration_short); }

void RumbleTest::FireRumble_Long() { FirstPlayer().Vibrate_OneShot(rumble_long, duration_long); }

void RumbleTest::StartLoop() {
  // Ends the running loop first. Overwriting loop_ would lose the handle needed to stop it, and
  // pressing start twice would leave two loops going.
  StopLoop();
  loop_ = FirstPlayer().Vibrate_Loop(rumble_loop);
}

void RumbleTest::StopLoop() {
  // The exchange empties loop_ before Stop runs, while the temporary pointer keeps the instance
  // alive for the call. A second StopLoop then finds nothing to do.
  if (loop_) std::exchange(loop_, nullptr)->Stop();
}

void RumbleTest::StopAll() {
  // Clears loop_ as well, so OnUpdate stops turning the helix and setting a strength.
  StopLoop();
  FirstPlayer().StopVibrate();
}

float RumbleTest::LoopStrengthAt(float distance) const {
  // Full strength at the near distance and none at the far one: with 5 and 25, a distance of 10
  // gives 1 - 0.25 = 0.75.
  return 1 - InverseLerp(loop_minDistance, loop_maxDistance, distance);
}

void RumbleTest::OnUpdate() {
  // The helix turns only while a loop is held, which shows that one is on.
  if (!loop_) return;
  helix->Rotate({0, 0, 720 * Time::delta()});
  loop_->multiplier =
      LoopStrengthAt(glm::distance(LevelSpecific::S->Bobo->bodyTransform->position2(), helix->position2()));
}

void RumbleTestScene::Describe(Type<RumbleTestScene>& type) {
  type.DevelopmentOnly();

  using R = RumbleTestScene;
  type.Required("lowAmplitude", &R::lowAmplitude).Required("highAmplitude", &R::highAmplitude);
  type.Required("duration", &R::duration).Required("firstControl", &R::firstControl);
  type.Action("VibrateDefault", &R::VibrateDefault).Action("VibrateFromSliders", &R::VibrateFromSliders);
  type.Action("Stop", &R::Stop);
}
ENGINE_COMPONENT(RumbleTestScene);

void RumbleTestScene::VibrateFromSliders() {
  // The slider counts hundredths, so 50 becomes half a second.
  Vibrate(lowAmplitude->value(), highAmplitude->value(), duration->value() / 100);
}

void RumbleTestScene::Vibrate(float low, float high, float seconds) {
  // A rumble asset names one motor and one force, so each motor gets its own, and the two
  // one-shots share a length. They are made anew for each call, so moving a slider later doesn't
  // alter a rumble already sent.
  for (const auto& [motor, force] : {std::pair(RumbleType::LEFT, low), std::pair(RumbleType::RIGHT, high)}) {
    const auto rumble = std::make_shared<RumbleAsset>();
    rumble->Rumble_ClassicGamepad = {.Motors = motor, .Force = force};
    FirstPlayer().Vibrate_OneShot(rumble, seconds);
  }
}

void RumbleTestScene::Stop() { FirstPlayer().StopVibrate(); }

void RumbleTestScene::OnUpdate() {
  if (GameManager::players(0).GetButtonDown(InputWorld::Dialogue)) Selection::Select(firstControl.get());
}
