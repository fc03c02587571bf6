/*
 * Seats a two-legged character in a boat that slides between two limits and can hop. _Enter takes
 * over the character, moves it above the seat, sits it down and fastens it; only then is passenger
 * set. Each frame reads its input and turns the pedals, and each physics step turns the stored
 * axis and jump request into a velocity. Eject and OnHit both end the ride through Release, then
 * send the character off in their own way.
 */
#include "world/vehicles/PedalBoat.h"

#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/NPC.h"
#include "characters/TwoLeggedNPC.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

namespace {

constexpr float hopDuration = 0.2f;
/// A jump that is this far along may be cut short by the next.
constexpr float lateInJump = 0.725f;

// Clears the velocity as well, so that physics does not carry the body away from the pose between
// two steps.
void Pose(NPC& npc, Vec2 position, float angle) {
  npc.bodyRb->SetPosition(position);
  npc.bodyRb->SetAngle(angle);
  npc.bodyRb->SetVelocity({0, 0});
}

void SetDepth(Transform& transform, float z) { transform.SetPosition(WithZ(transform.position2(), z)); }

void ResetHips(LegSystem& system) {
  for (const Ref<Leg> leg : system.legs) leg->baseTransform->SetLocalPosition(leg->basePosAtStart);
}

// Without an update function the character's own behaviour does not compete with the poses set
// here.
void TakeBehaviour(NPC& npc) {
  npc.behaviourState = NPC::behaviourEnum::Custom;
  npc.BehaviorUpdate = nullptr;
}

}  // namespace

void PedalBoat::Describe(Type<PedalBoat>& type) {
  type.Base<Vehicle>()
      .Field("maxSpeed", &PedalBoat::maxSpeed)
      .Field("pedalSpeed", &PedalBoat::pedalSpeed)
      .Field("accelerationMultiplier", &PedalBoat::accelerationMultiplier)
      .Required("limit_start", &PedalBoat::limit_start)
      .Required("limit_end", &PedalBoat::limit_end)
      .Required("transform_pedalWrapper", &PedalBoat::transform_pedalWrapper)
      .Required("transform_pedal_L", &PedalBoat::transform_pedal_L)
      .Required("transform_pedal_R", &PedalBoat::transform_pedal_R)
      .Required("transform_footTarget_L", &PedalBoat::transform_footTarget_L)
      .Required("transform_footTarget_R", &PedalBoat::transform_footTarget_R)
      .Required("transform_seat", &PedalBoat::transform_seat)
      .Required("transform_centerOfMass", &PedalBoat::transform_centerOfMass)
      .Required("joint", &PedalBoat::joint)
      .Required("autoJuicer", &PedalBoat::autoJuicer)
      .Field("jump_curve", &PedalBoat::jump_curve)
      .Field("jump_height", &PedalBoat::jump_height)
      .Field("jump_duration", &PedalBoat::jump_duration)
      .Field("targetCollider", &PedalBoat::targetCollider)
      .Required("selfCollider", &PedalBoat::selfCollider)
      .Field("SFX_Jump", &PedalBoat::SFX_Jump)
      .Field("SFX_PedalTick", &PedalBoat::SFX_PedalTick)
      .Field("useNPCInputs", &PedalBoat::useNPCInputs)
      .Field("canBeControlled", &PedalBoat::canBeControlled)
      .Field("pedal_rotOffset", &PedalBoat::pedal_rotOffset)
      .Field("pedal_rotMin", &PedalBoat::pedal_rotMin)
      .Field("pedal_rotMax", &PedalBoat::pedal_rotMax)
      .Field("requestOut", &PedalBoat::requestOut)
      .Action("Eject", &PedalBoat::Eject);
}
ENGINE_COMPONENT(PedalBoat);

void PedalBoat::OnStart() {
  SetCenterOfMass();
  // Hops are measured from this height, so it has to be read before anything moves the boat.
  startPos = rb->position();
  actionModule->Event_Activation.Add(this, &PedalBoat::ActionOn);
}

// Measured along the seat's own up direction, so the point leans with the boat.
Vec2 PedalBoat::AboveSeat(float height) const { return XY(transform_seat->position() + transform_seat->up() * height); }

void PedalBoat::SetCenterOfMass() { rb->SetCenterOfMass(XY(transform_centerOfMass->localPosition())); }

void PedalBoat::ActionOn(NPC* npc, int /*param*/) {
  // Seating works on legs and feet, so any other kind of NPC is ignored.
  if (auto* walker = dynamic_cast<TwoLeggedNPC*>(npc)) StartSequence(_Enter(walker));
}

Sequence PedalBoat::_Enter(Ref<TwoLeggedNPC> npc) {
  inTransition = true;
  TakeOver(*npc);
  co_await _HopAboveSeat(npc);
  co_await _SitDown(npc);
  Fasten(*npc);
  inTransition = false;
  co_await WaitUntil([this] { return requestOut; });
}

// Stops kicks, walking and leftover motion before the hop, since each of them would work against
// the poses. The body collider becomes a trigger so that the character can pass through the boat
// without pushing it; Fasten makes it solid again.
void PedalBoat::TakeOver(TwoLeggedNPC& npc) {
  npc.CurrentVehicle = this;
  actionModule->Disable();
  LegSystem& legs = *npc.legSystem;
  legs.KillKick();
  legs.KillWalk();
  legs.SetBend(true, false);
  legs.SetFootBodyType(BodyType::Dynamic, true);
  npc.CustomMove({});
  TakeBehaviour(npc);
  npc.bodyRb->SetVelocity({0, 0});
  npc.bodyRb->SetAngularVelocity(0);
  npc.bodyCollider->SetTrigger(true);
  legs.Flip(1);
}

// The target is worked out anew at each step, so the hop still ends over the seat if the boat
// moves meanwhile. A body 2 high rises to 3 above the seat. The last Pose settles it there
// exactly.
Sequence PedalBoat::_HopAboveSeat(Ref<TwoLeggedNPC> npc) {
  const Vec2 from = npc->bodyRb->position();
  const float tilt = npc->bodyRb->angle(), height = npc->bodyBounds().height() + 1;
  co_await OverPhysicsSteps(hopDuration, [&](float t) {
    Pose(*npc, Lerp(from, AboveSeat(height), Ease::OutQuad(t)),
         LerpAngle(tilt, transform_seat->angle(), Ease::OutBack(t)));
  });
  Pose(*npc, AboveSeat(height), transform_seat->angle());
}

Sequence PedalBoat::_SitDown(Ref<TwoLeggedNPC> npc) {
  LegSystem& system = *npc->legSystem;
  system.SetBend(false, false);
  system.SetFootBodyType(BodyType::Kinematic, true);
  system.KillVelocity();
  legZpos = system.legs.back()->transform().position().z;
  SetDepth(system.legs.back()->transform(), transform_footTarget_R->position().z);

  std::vector<std::pair<Vec2, float>> feetFrom;
  // The feet are moved through their transforms from here on, so their bodies leave the
  // simulation. Their starting poses are stored in the order of the legs, and sit pairs the two by
  // index.
  for (const Ref<Leg> leg : system.legs) {
    leg->footRb->SetSimulated(false);
    feetFrom.emplace_back(leg->footTransform->position2(), leg->footTransform->angle());
  }
  const Vec2 from = npc->bodyRb->position();
  // Half the height of the mesh: a body 1.6 high ends 0.8 above the seat.
  const float height = npc->bodyMesh->localBounds().size().y / 2;
  const auto sit = [&](float t) {
    // The body drops with a bounce while the feet glide evenly to the pedals, and both arrive at t
    // = 1.
    Pose(*npc, Lerp(from, AboveSeat(height), Ease::OutBounce(t)), transform_seat->angle());
    for (size_t i = 0; i < feetFrom.size(); ++i) {
      system.legs[i]->footTransform->SetPosition2(Lerp(feetFrom[i].first, FootTarget(i).position2(), t));
      system.legs[i]->footTransform->SetAngle(LerpAngle(feetFrom[i].second, FootTarget(i).angle(), t));
    }
  };
  co_await OverPhysicsSteps(hopDuration, sit);
  sit(1);
}

// Expects the body and feet to be in their final places, because parenting and the joint keep the
// pose they find.
void PedalBoat::Fasten(TwoLeggedNPC& npc) {
  ResetHips(*npc.legSystem);
  for (size_t i = 0; i < npc.legSystem->legs.size(); ++i) npc.legSystem->legs[i]->SetFootParent(&FootTarget(i));
  npc.bodyTransform->SetParent(&rb->transform());
  joint->connectedBody = npc.bodyRb;
  joint->connectedAnchor = Vec2(0);
  // The anchor is the sitter's present offset: a body at (3, 2) on a boat at (2.5, 1) gives (0.5,
  // 1). It is set before the joint is enabled, so the joint does not start with an old anchor and
  // jerk the body.
  joint->anchor = npc.bodyRb->position() - rb->position();
  joint->SetEnabled(true);
  npc.bodyCollider->SetTrigger(false);
  active = true;
  npc.PlayerInput();
  UpdatePedals();
  // Until this line Eject and OnHit return at once, so neither can break into the boarding.
  passenger = &npc;
  SetEnabled(true);
}

void PedalBoat::OnUpdate() {
  if (!canBeControlled) return;
  UpdatePedals();
  if (useNPCInputs) UpdateInputs();
}

void PedalBoat::UpdateInputs() {
  // With nobody aboard the axis fades instead of dropping to 0, so the boat glides to rest; about
  // 37% is left after a second.
  axisHorizontal = passenger ? passenger->axisHorizontal : Lerp(axisHorizontal, 0, Time::delta());
  // Latched with |= because several frames may pass before a physics step, and a plain assignment
  // could lose a short press.
  jumpRequested |= passenger && passenger->buttonJump;
}

void PedalBoat::UpdatePedals() {
  pedalRotation.z -= Time::delta() * pedalSpeed * speedLerp;
  transform_pedalWrapper->SetLocalEuler(pedalRotation);
  // Ticks once per pedal_rotOffset of turning, either way. With an offset of 45, a tick at -30
  // sets the next ones below -75 and above 15.
  if (pedalRotation.z < pedal_rotMin || pedalRotation.z > pedal_rotMax) {
    GameManager::SoundSystem->PlayW_SFX(SFX_PedalTick, transform_pedalWrapper->position2(), 1);
    pedal_rotMin = pedalRotation.z - pedal_rotOffset;
    pedal_rotMax = pedalRotation.z + pedal_rotOffset;
  }
  // Done after the wrapper has turned, because each pedal's up direction points from its current
  // position to the seat.
  for (const Ref<Transform> pedal : {transform_pedal_L, transform_pedal_R}) {
    pedal->SetRotation(LookRotation(forward, transform_seat->position() - pedal->position()));
  }
}

// Picks the position for the end of the step and sets the velocity that gets there in exactly one
// step. With maxSpeed 4, speedLerp 0.5 and a step of 0.02 s, x moves by 0.04, a velocity of 2. At
// a limit the clamp leaves x where it is, so the horizontal velocity becomes 0. Clamp needs
// limit_start to be left of limit_end.
void PedalBoat::OnPhysicsStep() {
  const float timeStep = Time::step();
  const Vec2 position = rb->position();
  const float y = StepJump(timeStep);
  speedLerp = Lerp(speedLerp, axisHorizontal, accelerationMultiplier * timeStep);
  const float x =
      Clamp(position.x + maxSpeed * speedLerp * timeStep, limit_start->position().x, limit_end->position().x);
  rb->SetVelocity((Vec2(x, y) - position) / timeStep);
}

float PedalBoat::StepJump(float timeStep) {
  // The exchange stands first so that the request is used up even when it is refused: a press too
  // early in a hop is dropped, not queued. For a hop of 1 s, presses after 0.725 s start a new
  // one.
  if (std::exchange(jumpRequested, false) && (!isJumping || jump_currentTime > lateInJump * jump_duration)) {
    jump_currentTime = 0;
    isJumping = true;
    GameManager::SoundSystem->PlayW_SFX(SFX_Jump, passengerSeat, 1);
  }
  if (!isJumping) return rb->position().y;
  const float t = StepTween(jump_currentTime, jump_duration, timeStep);
  // The step that reaches the end still returns the curve's last value; from the next one on the
  // boat keeps its height.
  isJumping = t < 1;
  return startPos.y + jump_curve.Evaluate(t) * jump_height;
}

// Needs a passenger, which both callers check, and relies on Fasten having stored a two-legged
// one. Clearing passenger first makes a second Eject or OnHit return early, so the character is
// handed back by reference. The rest undoes the seating: joint off, feet dynamic and simulated
// again, body without a parent.
TwoLeggedNPC& PedalBoat::Release() {
  TwoLeggedNPC& npc = *std::exchange(passenger, nullptr).As<TwoLeggedNPC>();
  joint->SetEnabled(false);
  npc.CurrentVehicle = nullptr;
  npc.legSystem->Regroup();
  npc.bodyRb->SetMass(1);
  TakeBehaviour(npc);
  npc.legSystem->SetFootBodyType(BodyType::Dynamic, true);
  npc.legSystem->SetRigidbodiesSimulation(true);
  npc.bodyTransform->SetParent(nullptr);
  npc.legSystem->SetBend(true, true);
  npc.bodyRb->SetVelocity({0, 0});
  return npc;
}

void PedalBoat::OnHit() {
  if (!passenger) return;
  // Switched off before the character is let go, so that it does not collide with the boat it is
  // thrown from.
  selfCollider->SetEnabled(false);
  isHit = true;
  TwoLeggedNPC& npc = Release();
  const Rect bounds = npc.bodyCollider->bounds();
  // The hit is placed at the right edge, half way up, and points up and left, the same way as the
  // impulse that follows.
  npc.OnKicked(nullptr, {bounds.max.x, bounds.center().y}, {-0.5f, 0.5f});
  npc.bodyRb->AddImpulse({-20, 20});
  autoJuicer->Launch_Shake(0.3f, 0.3f, 0.5f, AutoJuicer::EasingTypes::CUBIC_OUT);
  autoJuicer->Launch_Rotation({0, 0, 90}, 0.65f, AutoJuicer::EasingTypes::ELASTIC_OUT);
  npc.Act(expressionEnum::surprised, 0.5f, true);
}

void PedalBoat::Eject() {
  if (!passenger) return;
  TwoLeggedNPC& npc = Release();
  Transform& rightLeg = npc.legSystem->legs.back()->transform();
  SetDepth(rightLeg, legZpos);
  // Mirrors the first leg across the body: with that one at x -0.3, this one goes to 0.3 at the
  // same height.
  rightLeg.SetLocalPosition(npc.legSystem->legs.front()->transform().localPosition() * Vec3(-1, 1, 1));
  ResetHips(*npc.legSystem);
  npc.Jump(3, true);
  npc.ResetDepth();
}
