/*
 * Casts a laser beam each frame from its emitter and tells whatever body it newly lands on that it
 * was hit. Opening and closing switch the component itself on and off, so the ray is cast and the
 * beam drawn just while the laser is on. The beam remembers the body it touches, which turns a
 * steady contact into a single hit. Feedback components on the bodies decide what a hit does: the
 * player dies, a robot explodes.
 */
#include "areas/hq/HQ_Laser.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "npcs/MayorRobot.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/WorldBounds.h"

using namespace engine;

void HQ_LaserFeedback::Describe(Type<HQ_LaserFeedback>& /*type*/) {}
ENGINE_COMPONENT(HQ_LaserFeedback);

void HQ_LaserFeedback_Bobo::Describe(Type<HQ_LaserFeedback_Bobo>& type) {
  type.Base<HQ_LaserFeedback>()
      .Required("bobo", &HQ_LaserFeedback_Bobo::bobo)
      .Field("isHit", &HQ_LaserFeedback_Bobo::isHit)
      .Action("Reset", &HQ_LaserFeedback_Bobo::Reset);
}
ENGINE_COMPONENT(HQ_LaserFeedback_Bobo);

void HQ_LaserFeedback_Bobo::OnHit() {
  // The beam can leave the body and find it again, which reports another hit. The flag keeps that
  // from killing twice until Reset clears it.
  if (isHit) return;
  isHit = true;
  bobo->Kill();
}

void HQ_LaserFeedback_Robot::Describe(Type<HQ_LaserFeedback_Robot>& type) {
  type.Base<HQ_LaserFeedback>().Required("robot", &HQ_LaserFeedback_Robot::robot);
}
ENGINE_COMPONENT(HQ_LaserFeedback_Robot);

void HQ_LaserFeedback_Robot::OnHit() {
  // The robot's own state is the guard here, so a robot blown up by something else is skipped too.
  if (!robot->hasExploded) robot->Explode(false);
}

void HQ_Laser::RobotState::Describe(Type<RobotState>& type) {
  type.Required("robot", &RobotState::robot)
      .Field("behavior", &RobotState::behavior)
      .Field("wanderBounds", &RobotState::wanderBounds);
}

void HQ_Laser::RobotState::Set() const {
  if (robot->hasExploded) return;
  if (behavior == NPC::behaviourEnum::StickToPos) {
    robot->BehaviorStart_StickTo(direction::none);
  } else if (behavior == NPC::behaviourEnum::Wander) {
    // The bounds go in before the wander starts, so it begins with this state's area and not an
    // earlier one.
    robot->wanderRect = wanderBounds;
    robot->BehaviorStart_Wander();
  }
}

void HQ_Laser::Describe(Type<HQ_Laser>& type) {
  using Self = HQ_Laser;
  type.Base<ActivableByButton>()
      .Field("isOpen", &Self::isOpen)
      .Field("SFX_OnOpen", &Self::SFX_OnOpen)
      .Field("robotStates_ON", &Self::robotStates_ON)
      .Field("robotStates_OFF", &Self::robotStates_OFF)
      .Required("pos_lineStart", &Self::pos_lineStart)
      .Required("lineRenderer", &Self::lineRenderer)
      .Required("wrapper_lineEnd", &Self::wrapper_lineEnd)
      .Required("particles_laserHit", &Self::particles_laserHit)
      .Field("layerMask", &Self::layerMask)
      .Field("maxDistance", &Self::maxDistance)
      .Field("mat_Active", &Self::mat_Active)
      .Field("mat_Inactive", &Self::mat_Inactive)
      .Field("renderer_sign", &Self::renderer_sign)
      .Field("lineWidth", &Self::lineWidth)
      .Field("lineWidth_OnOpen", &Self::lineWidth_OnOpen)
      .Field("anim_duration", &Self::anim_duration)
      .Action("Open", &Self::Open)
      .Action("Close", &Self::Close);
}
ENGINE_COMPONENT(HQ_Laser);

void HQ_Laser::OnStart() {
  // Both calls pass false, so the start counts as a real switch: the guards get their orders, and
  // a laser that begins open flashes and plays its sound.
  if (isOpen) {
    Open(false);
  } else {
    Close(false);
    // Takes away particles that are already out, so a laser that begins closed shows none at its
    // end point.
    particles_laserHit->Clear();
  }
  // Only the main switch drives a laser; any others are there for the debug lines.
  Follow(this, &HQ_Laser::Open, &HQ_Laser::Close);
}

void HQ_Laser::Open(bool instant) {
  if (!instant) {
    openAnimation = true;
    anim_currentTime = 0;
    for (const RobotState& state : robotStates_ON) state.Set();
  }
  if (renderer_sign) renderer_sign->material = mat_Active;
  particles_laserHit->Play();
  isOpen = true;
  if (!instant && SFX_OnOpen) GameManager::SoundSystem->PlayW_SFX(SFX_OnOpen, transform().position2());
  // The beam is traced in OnUpdate, which needs the component enabled; Close turns it off again.
  SetEnabled(true);
  lineRenderer->SetEnabled(true);
}

void HQ_Laser::Close(bool instant) {
  if (!instant) {
    for (const RobotState& state : robotStates_OFF) state.Set();
  }
  if (renderer_sign) renderer_sign->material = mat_Inactive;
  particles_laserHit->Stop();
  SetEnabled(false);
  // Forgetting the body means that one still standing there at the next opening is hit anew.
  rbTarget = nullptr;
  isOpen = false;
  lineRenderer->SetEnabled(false);
}

void HQ_Laser::OnUpdate() {
  UpdateAnimation();
  UpdateLaser();
}

void HQ_Laser::UpdateAnimation() {
  if (!openAnimation) return;
  // The time is read before it advances, so the first frame shows the full opening width. With the
  // default values, halfway through the ease gives 0.9375 and the width has dropped from 0.5 to
  // about 0.195.
  float r = anim_currentTime / anim_duration;
  if (r >= 1) {
    // This last frame still sets the width, with r held at 1, so the beam ends on exactly
    // lineWidth.
    openAnimation = false;
    r = 1;
  }
  const float e = Ease::OutQuart(Clamp01(r));
  lineRenderer->width = lineWidth_OnOpen + e * (lineWidth - lineWidth_OnOpen);
  anim_currentTime += Time::delta();
}

void HQ_Laser::UpdateLaser() {
  const Vec2 origin = pos_lineStart->position2();
  const Vec2 along = XY(pos_lineStart->up());
  const RayHit hit = Physics::Raycast(origin, along, maxDistance, layerMask);
  if (!hit) {
    // The beam keeps its length and its end, but forgets what it touched: whatever steps into it next is hit anew.
    rbTarget = nullptr;
    return;
  }
  if (lineRenderer->points.size() < 2) lineRenderer->points.resize(2, Vec3(0));
  lineRenderer->points[0] = Vec3(0);
  // The beam runs along the emitter's local y, so the hit distance is all it needs: a wall 7 units
  // away puts the end at (0, 7, 0).
  lineRenderer->points[1] = Vec3(0, hit.distance, 0);
  wrapper_lineEnd->SetPosition(Vec3(hit.point, 0));
  // Turns the end piece to face back along the beam, towards the emitter.
  wrapper_lineEnd->SetUp(-WithZ(along));
  Body* body = hit.collider->body();
  // A body that stays in the beam is reported once, on the frame the beam first lands on it.
  // Moving to another body, or to a wall and back, reports again.
  if (body == rbTarget.get()) return;
  rbTarget = body;
  // A wall without a body takes the beam and passes nothing on.
  if (body) CheckRigidbody(body);
}

void HQ_Laser::CheckRigidbody(Body* body) {
  // Looks for the base type and calls through the virtual OnHit, so new kinds of target need no
  // change here. A body without feedback just blocks the beam.
  if (HQ_LaserFeedback* feedback = body->object().Get<HQ_LaserFeedback>()) feedback->OnHit();
}
