// The kick: the foot is drawn up to the hip, thrown out in a straight line and pulled back.

#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/TwoLeggedNPC.h"
#include "characters/interaction/KickDetector.h"
#include "characters/interaction/KickModule.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "geometry/ScreenEffects.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float bringFeetDuration = 0.15f;
constexpr float kickSpeed = 35;
constexpr float MaxLength = 3.5f;
constexpr float recoilForce = 120;

float FootEasing(float time) { return Clamp01(Ease::OutQuart(time / bringFeetDuration)); }

/// A walker kicks with the leg on the target's side, a jumper with the leg nearest it. From inside the target, or level
/// with its middle, a kick either way meets it, so it goes the way he faces.
Leg* ChooseLeg(const LegSystem& system, Ref<KickModule> target) {
  const TwoLeggedNPC& npc = *system.npc;
  const direction facing = SideOf(static_cast<float>(npc.lastAxisHorizontal));
  if (!target) return system.GetFirstAvailableLeg(facing);
  const float offset = target->KickedCentre(system.KickAndAvoidanceLayer).x - npc.bodyRb->position().x;
  if (offset == 0 || target->SolidAround(*npc.bodyCollider, system.KickAndAvoidanceLayer)) {
    return system.GetFirstAvailableLeg(facing);
  }
  if (npc.currentMovementState == NPC::movementEnum::Walk) return system.GetFirstAvailableLeg(SideOf(offset));
  const Vec2 targetPosition = target->rb->position();
  Leg* nearest = nullptr;
  float least = infinity;
  for (const Ref<Leg> leg : system.legs) {
    const float distance = SqrLength(leg->baseTransform->position2() - targetPosition);
    if (!leg->isFree() || distance > least) continue;
    nearest = &*leg;
    least = distance;
  }
  return nearest;
}

/// One kick of one leg, phase by phase.
class Kick {
 public:
  Kick(LegSystem& system, Leg& leg, Ref<KickModule> target)
      : system_(system),
        npc_(*system.npc),
        leg_(leg),
        foot_(*leg.footTransform),
        target_(target),
        kickOrientation_(Sign(leg.selfTransform->localPosition().x)) {}

  Sequence _WindUp() {
    leg_.Flip(static_cast<int>(kickOrientation_));
    leg_.SetBodytype(BodyType::Kinematic);
    const Vec2 start = leg_.footRb->position();
    const float startAngle = leg_.footRb->angle();
    const float feetAngle = kickOrientation_ * 90;
    for (float time = 0; time <= bringFeetDuration && !aborted(); time += Time::step()) {
      foot_.SetPosition2(Lerp(start, hip(), FootEasing(time)));
      leg_.knee_maxBend = 1 - Clamp01(time / bringFeetDuration);
      leg_.footRb->SetAngle(LerpAngle(startAngle, feetAngle, FootEasing(time)));
      co_await NextPhysicsStep;
    }
    if (aborted()) co_return;
    leg_.footRb->SetPosition(hip());
    leg_.footRb->SetAngle(feetAngle);
    leg_.knee_maxBend = 1;
  }

  Sequence _Strike() {
    targetDirection_ = XY(leg_.baseTransform->right());
    startedWithTarget_ = static_cast<bool>(target_);
    for (float time = 0; time < system_.KickFullDuration && !aborted(); time += Time::step()) {
      optimalLength_ = MoveTowards(optimalLength_, MaxLength, kickSpeed * Time::step());
      if (target_ && !target_->activeAndEnabled()) target_ = nullptr;
      const RayHit hit = target_ ? StrikeAtTarget() : StrikeBlindly();
      foot_.SetAngle(Heading(hit ? -hit.normal : targetDirection_) + 90);
      foot_.SetPosition2(hip() + targetDirection_ * currentLength_);
      co_await NextPhysicsStep;
    }
  }

  Sequence _Retract() {
    const Vec2 start = leg_.footRb->position();
    for (float time = 0; time < bringFeetDuration && !aborted(); time += Time::step()) {
      foot_.SetPosition(WithZ(Lerp(start, npc_.bodyCollider->bounds().ClosestPoint(start), FootEasing(time))));
      co_await NextPhysicsStep;
    }
  }

 private:
  bool aborted() const { return system_.ForceKillKick; }
  Vec2 hip() const { return leg_.baseTransform->position2(); }

  RayHit CastAlongKick() const {
    RayHit hit;
    npc_.CastPastSelf(hip(), targetDirection_, optimalLength_, system_.KickAndAvoidanceLayer, hit);
    return hit;
  }

  void Extend() {
    currentLength_ = std::min(MoveTowards(currentLength_, targetDistance_, kickSpeed * Time::step()), optimalLength_);
  }

  Vec2 Ahead() const { return XY(leg_.baseTransform->right()) * kickOrientation_; }

  /// Straight ahead, taking as its target anything kickable that it meets.
  RayHit StrikeBlindly() {
    if (!startedWithTarget_) targetDirection_ = Ahead();
    const RayHit hit = CastAlongKick();
    targetDistance_ = hit ? hit.distance : optimalLength_;
    Extend();
    if (!hit) return hit;
    if (!hasKicked_ && npc_.kickDetector && hit.collider->body()) {
      target_ = npc_.kickDetector->GetFromRigidbody(hit.collider->body());
    }
    const float extension = optimalLength_ == 0 ? 0 : Clamp01(currentLength_ / optimalLength_);
    const Vec2 recoil = -targetDirection_ * (1 - extension) * recoilForce;
    npc_.bodyRb->AddForce({recoil.x, std::min(recoil.y, 0.f)});
    if (!std::exchange(hasPlayedSound_, true)) PlayThud(hit);
    return hit;
  }

  /// A cast passes straight out of the collider it starts in, so a kick from inside the target, with the hip in it or
  /// the whole body sunk into it, touches it at once, and the foot goes on straight ahead. The touch lies a little
  /// ahead of the hip, because the target takes the kick's heading from the hip to the touch.
  RayHit PointBlank() const {
    constexpr float touchAhead = 0.1f;
    Collider* around = target_->SolidHolding(hip(), system_.KickAndAvoidanceLayer);
    if (!around) around = target_->SolidAround(*npc_.bodyCollider, system_.KickAndAvoidanceLayer);
    if (!around) return {};
    return {.collider = around, .point = hip() + Ahead() * touchAhead, .normal = -Ahead()};
  }

  RayHit StrikeAtTarget() {
    RayHit hit = PointBlank();
    if (hit) {
      targetDirection_ = Ahead();
    } else {
      hit = CastAlongKick();
      const Vec2 point = hit ? hit.point : target_->GetDistance(*npc_.bodyCollider).pointA;
      const Vec2 aim = target_->shouldBeKickedAtCenter ? target_->moduleCollider->bounds().center() : point;
      if (aim != hip()) targetDirection_ = Normalized(aim - hip());
    }
    if (hit) targetDistance_ = hit.distance;
    Extend();
    const bool touchesTarget = hit && hit.collider->body() == target_->rb.get() && currentLength_ == targetDistance_;
    if (touchesTarget && !hasKicked_) Land(hit);
    return hit;
  }

  void Land(const RayHit& hit) {
    hasKicked_ = true;
    std::exchange(target_, nullptr)->CollisionWithKick(&npc_, leg_, hit.point);
    const float depth = leg_.footLineTransform->position().z + 0.15f;
    ScreenEffects::S->LaunchKickParticle(WithZ(hit.point, depth), WithZ(-targetDirection_));
    PlayThud(hit);
  }

  void PlayThud(const RayHit& hit) const { system_.PlayStepSound(hit.point, hit.collider->material.get(), 1); }

  LegSystem& system_;
  TwoLeggedNPC& npc_;
  Leg& leg_;
  Transform& foot_;
  Ref<KickModule> target_;
  float kickOrientation_;
  Vec2 targetDirection_{0};
  float targetDistance_ = MaxLength;
  float currentLength_ = 0;
  float optimalLength_ = 0;  ///< How far the foot may have come by now.
  bool startedWithTarget_ = false;
  bool hasKicked_ = false;
  bool hasPlayedSound_ = false;
};

}  // namespace

Sequence LegSystem::_Kick(Ref<KickModule> kickM) {
  Leg* leg = ChooseLeg(*this, kickM);
  if (!leg) co_return;
  kickingLeg_ = leg;
  Kick kick(*this, *leg, kickM);
  co_await kick._WindUp();
  co_await kick._Strike();
  co_await kick._Retract();
  EndKick(*leg);
}

void LegSystem::EndKick(Leg& leg) {
  leg.SetBodytype(isTuckedIn ? leg.footRb->type() : BodyType::Dynamic);
  kickingLeg_ = nullptr;
  ForceKillKick = false;
  if (!isTuckedIn) leg.knee_maxBend = 1;
}

void LegSystem::KillKick() {
  if (isKicking()) ForceKillKick = true;
}

void LegSystem::OnDisabled() {
  // Hiding the body stops its sequences, and a kick cut short would leave it unable to kick ever again.
  if (object().active()) return;
  for (const Ref<Leg> leg : legs) {
    if (leg && leg->isKicking()) EndKick(*leg);
  }
}
