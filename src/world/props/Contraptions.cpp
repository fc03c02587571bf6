/*
 * Two physics props that make sounds from the motion of their bodies. The key polls its slider's
 * limits and plays a note when pressed; the wheel copies the spin of one body to others and clicks
 * as its angle changes.
 */
#include "world/props/Contraptions.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void PianoKey::Describe(Type<PianoKey>& type) {
  type.Required("rb", &PianoKey::rb)
      .Required("joint", &PianoKey::joint)
      .Field("SFX_Note", &PianoKey::SFX_Note)
      .Field("cooldown", &PianoKey::cooldown)
      .Field("interval", &PianoKey::interval)
      .Action("OnPushed", &PianoKey::OnPushed);
}
ENGINE_COMPONENT(PianoKey);

void PianoKey::OnUpdate() {
  const SliderJoint::LimitState limit = joint->limitState();
  if (!isDown) {
    // The key counts as down from the upper limit until it reaches the lower one, so trembling
    // near the upper limit does not repeat the note.
    isDown = limit == SliderJoint::LimitState::Upper;
    if (isDown) OnPushed();
  } else if (limit == SliderJoint::LimitState::Lower) {
    isDown = false;
  } else if (Time::now() >= nextCheck) {
    nextCheck = Time::now() + interval;
    rb->AddForce(up2);
  }
}

void PianoKey::OnPushed() {
  // A press that comes too soon is silent and does not restart the cooldown. With 0.3, after a
  // note at 5.0 a press at 5.2 is silent and one at 5.4 sounds.
  if (Time::now() < lastTimePushed + cooldown) return;
  lastTimePushed = Time::now();
  nextCheck = Time::now() + interval;
  GameManager::SoundSystem->PlayW_SFX(SFX_Note, rb->position(), 1);
}

void WalkingWheel::Describe(Type<WalkingWheel>& type) {
  type.Required("Teacher", &WalkingWheel::Teacher)
      .Field("Students", &WalkingWheel::Students)
      .Field("SpeedMultiplier", &WalkingWheel::SpeedMultiplier)
      .Field("minSound", &WalkingWheel::minSound)
      .Field("maxSound", &WalkingWheel::maxSound)
      .Field("rotationOffset", &WalkingWheel::rotationOffset)
      .Field("SFX_Cog", &WalkingWheel::SFX_Cog);
}
ENGINE_COMPONENT(WalkingWheel);

void WalkingWheel::OnPhysicsStep() {
  if (Teacher->sleeping()) {
    // The students are stopped once when the teacher falls asleep; UpdateStudents clears the flag
    // when it moves again.
    if (!hasBeenStopped) StopStudents();
    return;
  }
  UpdateStudents();
  const float angle = Teacher->angle();
  if (angle >= minSound && angle <= maxSound) return;
  // The last argument grows with the spin: 30 gives 0.4, and 75 or more gives 1.
  GameManager::SoundSystem->PlayW_SFX(SFX_Cog, Teacher->position(),
                                      std::min(std::abs(Teacher->angularVelocity()) / 75, 1.f));
  // The window is centred on the current angle: leaving -15 to 15 at 16 moves it to 1 to 31.
  // However far one step turns, it clicks once.
  minSound = angle - rotationOffset;
  maxSound = angle + rotationOffset;
}

void WalkingWheel::UpdateStudents() {
  hasBeenStopped = false;
  for (const Ref<Body> student : Students) student->SetAngularVelocity(Teacher->angularVelocity() * SpeedMultiplier);
}

void WalkingWheel::StopStudents() {
  hasBeenStopped = true;
  for (const Ref<Body> student : Students) student->SetAngularVelocity(0);
}
