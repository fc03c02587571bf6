// What the buttons do besides moving: using things, kicking, swinging from hooks, and gestures.

#include "characters/Bobo.h"
#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/Hook.h"
#include "characters/interaction/HookDetector.h"
#include "characters/interaction/KickDetector.h"
#include "characters/interaction/KickModule.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "services/util/Layers.h"
#include "services/util/Yields.h"

using namespace engine;

// The scan has to come first, as it finds what LaunchAction then launches. False leaves the press
// free for another use.
bool Bobo::TryAction() {
  if (!actionDetector->ScanForAction(this, false, false)) return false;
  actionDetector->LaunchAction();
  return true;
}

// One press does one thing: using something comes before a hook, and the kick is what remains.
void Bobo::ActInAir() {
  if (!TryAction() && !CheckHook()) Kick();
}

// A kick under way is not interrupted; the new request is dropped. Without a given target the
// detector's best one is taken.
void Bobo::Kick(KickModule* kickM) {
  if (!isKicking()) legSystem->StartSequence(legSystem->_Kick(kickM ? kickM : FindKickableObject()));
}

KickModule* Bobo::FindKickableObject() const { return kickDetector->GetBestKick(); }

// An angry body ignores the kick entirely. For others the velocity is cleared and the temp_ values
// are set before MoveStart_Jump, so that the jump begins from rest with them in place.
void Bobo::OnKicked(NPC*, Vec2, Vec2) {
  if (isAngry) return;
  bodyRb->SetVelocity({0, 0});
  temp_jumpHeight = 0;
  temp_surprisedJump = true;
  MoveStart_Jump(movementEnum::None);
  ++kickCount;
  Act(expressionEnum::surprised, 0.5f);
  Wiggle({0.2f, 0.2f}, 1, 0.5f);
  PlaySoundHere(SFX_Kicked);
  if (PersonnalCamera) PersonnalCamera->Shake(0.2f, 1);
  PlayRumble(Rumble_Kicked);
}

bool Bobo::CheckHook() {
  Hook* hook = nullptr;
  Leg* leg = nullptr;
  if (!hookDetector->GetBestHook(hook, leg)) return false;
  StartSequence(_Hook(hook, leg));
  return true;
}

Sequence Bobo::_Hook(Ref<Hook> hook, Ref<Leg> leg) {
  Grab(*hook, *leg);
  // One pass per physics step. The rope closes in on boboRadius at 10 units a second, so going
  // from 5 to 3 takes 0.2 seconds. DropHook may clear isHooked from outside; the loop then ends
  // and the lines after it still return the leg and the hook.
  while (isHooked) {
    const Vec2 anchor = hook->selfT->position2();
    rope->distance = MoveTowards(rope->distance, hook->boboRadius, 10 * Time::step());
    leg->footRb->MovePosition(MoveTowards(leg->footRb->position(), anchor, 50 * Time::step()));
    SwingFrom(anchor);
    if (!hook || ShouldLetGo(anchor)) isHooked = false;
    co_await NextPhysicsStep;
  }
  hook->HookRemove();
  rope->SetEnabled(false);
  // Rolling also ends the swing, and in that case the foot's body type is left as it is.
  if (!isRolling) leg->footRb->SetType(BodyType::Dynamic);
  leg->isUsedForAction = false;
}

void Bobo::Grab(Hook& hook, Leg& leg) {
  hookDetector->Close();
  legSystem->KillWalk();
  leg.isUsedForAction = true;
  // Kinematic and without a parent, the foot goes where _Hook moves it instead of following forces
  // or the body.
  leg.SetBodytype(BodyType::Kinematic);
  leg.SetFootParent(nullptr);
  PlaySoundHere(SFX_GetHooked);
  PlayRumble(Rumble_OnHooked);
  isHooked = true;

  rope = hook.GetBestJoint(this);
  rope->connectedBody = bodyRb;
  // Starting at the present distance keeps the rope from jerking him when it is enabled; _Hook
  // shortens it afterwards.
  rope->distance = glm::distance(hook.selfT->position2(), bodyRb->position());
  rope->SetEnabled(true);
  PlaySound(hook.SFX_CacthingHook);
  hook.HookAdd();
}

// Cuts the rope at once and leaves the rest of the cleanup to _Hook, which sees the flag on its
// next step. When he is not hooked, rope is not touched.
void Bobo::DropHook() {
  if (std::exchange(isHooked, false)) rope->SetEnabled(false);
}

// Steering pushes along the circle round the anchor, across the rope. The drag applies even
// without input, but the cap of 20 on upward speed only while steering.
void Bobo::SwingFrom(Vec2 anchor) {
  const float dt = Time::step();
  const Vec2 velocity = bodyRb->velocity();
  bodyRb->AddForce(-15.f * velocity * dt);
  if (std::abs(axisHorizontal) <= 0.1f) return;
  const Vec2 clockwise = -Perpendicular(Normalized(anchor - bodyRb->position()));
  bodyRb->AddForce(clockwise * Sign(axisHorizontal) * 2000.f * dt);
  if (velocity.y > 20) bodyRb->SetVelocity({velocity.x, 20});
}

bool Bobo::ShouldLetGo(Vec2 anchor) const {
  const Vec2 position = bodyRb->position();
  // Ground between him and the anchor breaks the hold, as does swinging too high: with the anchor
  // at 10, he lets go above 11.5.
  return Physics::Linecast(position, anchor, Layers::Bitwise::Ground) || currentMovementState == movementEnum::Walk ||
         !IsActionHeld() || isRolling || isDead || position.y > anchor.y + 1.5f;
}

void Bobo::Dab() {
  if (isDancing || isDabbing || height != default_height) return;
  // Set before the event is raised, so a listener that calls Dab again is turned away.
  isDabbing = true;
  Event_OnDab.Raise();
  StartSequence(_Dab());
}
