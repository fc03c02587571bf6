/*
 * Registers a circular trigger with the level's camera while Bobo is inside it, and works out how
 * strongly it pulls a shot. FixIt shapes the trigger at creation, and the enter and exit callbacks
 * add and remove the point. The single-player camera then asks each registered point for its
 * GetPosition and GetSize, which both blend by GetInfluence.
 */
#include "characters/camera/BoboCam_PositionInfluence.h"

#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "services/util/Layers.h"

using namespace engine;

void BoboCam_PositionInfluence::Describe(Type<BoboCam_PositionInfluence>& type) {
  type.Required("DetectionRadius", &BoboCam_PositionInfluence::DetectionRadius)
      .Field("FullFocusRadius", &BoboCam_PositionInfluence::FullFocusRadius)
      .Field("collido", &BoboCam_PositionInfluence::collido)
      .Field("InfluenceSizeToo", &BoboCam_PositionInfluence::InfluenceSizeToo)
      .Field("DesiredSize", &BoboCam_PositionInfluence::DesiredSize);
}
ENGINE_COMPONENT(BoboCam_PositionInfluence);

// With radii of 10 and 4, a target 7 away gives (7 - 10) / (4 - 10) = 0.5, so GetPosition lands
// halfway between target and centre.
float BoboCam_PositionInfluence::GetInfluence(Vec2 target) const {
  return InverseLerp(DetectionRadius, FullFocusRadius, glm::distance(transform().position2(), target));
}

Vec2 BoboCam_PositionInfluence::GetPosition(Vec2 target) const {
  return Lerp(target, transform().position2(), GetInfluence(target));
}

float BoboCam_PositionInfluence::GetSize(float defaultSize, Vec2 target) const {
  return Lerp(defaultSize, DesiredSize, GetInfluence(target));
}

void BoboCam_PositionInfluence::FixIt() {
  // The outer radius comes first because it is the upper limit of the inner one: -1 and 3 become 0
  // and 0.
  DetectionRadius = std::max(DetectionRadius, 0.f);
  FullFocusRadius = Clamp(FullFocusRadius, 0, DetectionRadius);
  if (!collido) collido = object().Get<CircleCollider>();
  if (!collido) collido = &object().Add<CircleCollider>();
  object().SetLayer(Layers::Integer::Ignore_Raycast);
  collido->SetTrigger(true);
  collido->SetOffset({0, 0});
  collido->SetRadius(DetectionRadius);
}

void BoboCam_PositionInfluence::OnTriggerEnter(Collider& other) {
  if (!LevelSpecific::S->IsBobo(&other)) return;
  inIt = true;
  LevelSpecific::S->BoboCam->RegisterPositionInfluencePoint(this);
}

void BoboCam_PositionInfluence::OnTriggerExit(Collider& other) {
  // Without a LevelSpecific there is no camera to unregister from, so the exit is ignored.
  if (!LevelSpecific::S || !LevelSpecific::S->IsBobo(&other)) return;
  inIt = false;
  LevelSpecific::S->BoboCam->UnregisterPositionInfluencePoint(this);
}
