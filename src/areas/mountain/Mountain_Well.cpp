/*
 * Drives a bucket along a path from two facts: whether a player is in the trigger area and whether
 * one is on the bucket. Platform events and trigger callbacks update these and choose a direction,
 * and the path's frame event redraws the rope and crank.
 */
#include "areas/mountain/Mountain_Well.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "services/util/Extensions.h"
#include "world/platforms/RbFollowPath.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;

void Mountain_Well::Describe(Type<Mountain_Well>& type) {
  type.Required("bucketSP", &Mountain_Well::bucketSP)
      .Required("followPath", &Mountain_Well::followPath)
      .Required("linePinUp", &Mountain_Well::linePinUp)
      .Required("linePinDown", &Mountain_Well::linePinDown)
      .Required("lineRenderer", &Mountain_Well::lineRenderer)
      .Required("Crank", &Mountain_Well::Crank);
}
ENGINE_COMPONENT(Mountain_Well);

void Mountain_Well::OnStart() {
  bucketSP->ActivationEvent.Add(this, &Mountain_Well::EnterBucket);
  bucketSP->DeactivationEvent.Add(this, &Mountain_Well::ExitBucket);
  followPath->Event_OnFrame.Add(this, &Mountain_Well::DrawLine);
  DrawLine(0, true);
}

void Mountain_Well::SetBucket(bool goDown) {
  followPath->SwitchDirection(goDown);
  followPath->SetEnabled(true);
}

void Mountain_Well::DrawLine(float progress, bool goingForward) {
  constexpr float threeTurns = 1080;
  const float turned = Clamp01(progress) * threeTurns;
  // Progress counts from the start of the current direction, so the way back subtracts: at 0.25
  // the crank stands at 270 degrees going down and at 810 coming up.
  Crank->SetLocalEuler({goingForward ? turned : threeTurns - turned, 0, 0});
  lineRenderer->points = {linePinUp->position(), linePinDown->position()};
}

void Mountain_Well::CountPlayer(Collider& other, int change) {
  if (!Collider2DExtension::IsBobo(other)) return;
  isInTrigger += change;
  // During a ride, crossing the trigger area changes the count but must not turn the bucket round.
  if (!isOnBucket) SetBucket(isInTrigger > 0);
}

void Mountain_Well::SetOnBucket(bool onBucket) {
  isOnBucket = onBucket;
  // Down if exactly one holds. Boarding at the top gives true != false, down; boarding at the
  // bottom gives true != true, up.
  SetBucket(isOnBucket != (isInTrigger > 0));
}
