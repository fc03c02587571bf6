/*
 * Grows a flower when a player enters its trigger, holds it up for a while and shrinks it back.
 * One sequence, _Bloom, runs the whole cycle, and Pose turns a growth from 0 to 1 into the height
 * of the head and the angles of the parts. The head's collider is turned on once growth is
 * complete and off again before shrinking begins.
 */
#include "world/platforms/FlowerPlatform.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"
#include "services/util/Tween.h"

using namespace engine;

void FlowerPlatform::DoubleStateTransform::Describe(Type<DoubleStateTransform>& type) {
  type.Required("transf", &DoubleStateTransform::transf)
      .Field("restAngle", &DoubleStateTransform::restAngle)
      .Field("actionAngle", &DoubleStateTransform::actionAngle);
}

void FlowerPlatform::Describe(Type<FlowerPlatform>& type) {
  type.Field("FlowerParts", &FlowerPlatform::FlowerParts)
      .Field("Height_Norm", &FlowerPlatform::Height_Norm)
      .Field("Height_Action", &FlowerPlatform::Height_Action)
      .Field("duration", &FlowerPlatform::duration)
      .Field("speed", &FlowerPlatform::speed)
      .Field("curveGrow", &FlowerPlatform::curveGrow)
      .Field("curveShrink", &FlowerPlatform::curveShrink)
      .Required("platform", &FlowerPlatform::platform)
      .Required("platformCollider", &FlowerPlatform::platformCollider)
      .Required("line", &FlowerPlatform::line)
      .Required("triggerCollider", &FlowerPlatform::triggerCollider)
      .Required("middleLeaves", &FlowerPlatform::middleLeaves)
      .Field("SFX_ShootUp", &FlowerPlatform::SFX_ShootUp)
      .Field("SFX_ShootDown", &FlowerPlatform::SFX_ShootDown);
}
ENGINE_COMPONENT(FlowerPlatform);

void FlowerPlatform::SetUpPlant() {
  triggerCollider->SetPoints({{0, 0}, {0, Height_Norm}});
  platform->transform().SetLocalPosition({0, Height_Norm, -0.1f});
  TurnParts(0);
  DrawLine();
}

void FlowerPlatform::DrawLine() {
  const float height = platform->transform().localPosition().y;
  line->points = {Vec3(0), up * height};
  middleLeaves->SetLocalPosition(up * (0.35f * height));
}

void FlowerPlatform::OnTriggerEnter(Collider& other) {
  // The flag is raised as soon as a bloom starts, so a second touch cannot start another one on
  // top of it.
  if (!active && Collider2DExtension::IsBobo(other)) StartSequence(_Bloom());
}

Sequence FlowerPlatform::_Bloom() {
  GameManager::SoundSystem->PlayW_SFX(SFX_ShootUp, platform->position());
  active = true;
  triggerCollider->SetEnabled(false);
  // Clamped, so a curve that overshoots cannot push the head past its full height.
  co_await OverSteps(speed, [this](float t) { Pose(Clamp01(curveGrow.Evaluate(t))); });
  platformCollider->SetEnabled(true);
  Pose(1);
  co_await WaitSeconds(duration);

  platformCollider->SetEnabled(false);
  GameManager::SoundSystem->PlayW_SFX(SFX_ShootDown, platform->position());
  // The curve gives how far the shrinking has come: a value of 0.25 leaves a growth of 0.75.
  co_await OverSteps(speed, [this](float t) { Pose(1 - Clamp01(curveShrink.Evaluate(t))); });
  Pose(0);
  active = false;
  // The trigger stays off for one more second, so a player still at the stem does not set the
  // flower off at once.
  co_await WaitSeconds(1);
  triggerCollider->SetEnabled(true);
}

void FlowerPlatform::Pose(float growth) {
  // Drawn before the move is requested, so the stem reaches to where the head is now and not to
  // its next target.
  DrawLine();
  // With heights of 2 and 6, a growth of 0.5 puts the head 4 above the flower's own position.
  platform->MovePosition(transform().position2() + up2 * Lerp(Height_Norm, Height_Action, growth));
  TurnParts(growth);
}

void FlowerPlatform::TurnParts(float growth) const {
  for (const DoubleStateTransform& part : FlowerParts)
    part.transf->SetLocalAngle(Lerp(part.restAngle, part.actionAngle, growth));
}
