/*
 * Waters a target with a spout that grows out of the can. LaunchAction stores the wearer, target
 * and callback, and OnUpdate then steps through UNFOLDING, WATERING and FOLDING to RESTING, where
 * Finish calls back. OnAfterFrame draws the spout as far as CurrentLerp says. A dab starts the
 * same action on a hidden flower of the hat's own, which grows when the callback comes.
 */
#include "progress/inventory/hats/HatScript_WaterCan.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Bezier.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"
#include "services/util/Tween.h"

using namespace engine;

void HatScript_WaterCan::FlowerToGrow::Describe(Type<FlowerToGrow>& type) {
  type.Required("flower", &FlowerToGrow::flower).Required("autoJuicer", &FlowerToGrow::autoJuicer);
}

void HatScript_WaterCan::Describe(Type<HatScript_WaterCan>& type) {
  type.Field("Duration_Unfolding", &HatScript_WaterCan::Duration_Unfolding)
      .Field("Duration_Watering", &HatScript_WaterCan::Duration_Watering)
      .Field("Duration_Folding", &HatScript_WaterCan::Duration_Folding)
      .Field("PointsNbr", &HatScript_WaterCan::PointsNbr)
      .Required("lineRendo", &HatScript_WaterCan::lineRendo)
      .Required("LineOrigin", &HatScript_WaterCan::LineOrigin)
      .Required("waterCan_Top", &HatScript_WaterCan::waterCan_Top)
      .Required("Particles_Water", &HatScript_WaterCan::Particles_Water)
      .Field("SFX_Water", &HatScript_WaterCan::SFX_Water)
      .Field("SFX_OnGrow", &HatScript_WaterCan::SFX_OnGrow)
      .Field("flowers", &HatScript_WaterCan::flowers);
}
ENGINE_COMPONENT(HatScript_WaterCan);

void HatScript_WaterCan::OnSpawn(Bobo* bobo) {
  npc = bobo;
  bobo->Event_OnDab.Add(this, &HatScript_WaterCan::TryToPlant);
}

void HatScript_WaterCan::OnDespawn(Bobo* bobo) { bobo->Event_OnDab.RemoveAll(this); }

void HatScript_WaterCan::LaunchAction(NPC* actor, Ref<Transform> actedOn, ActionEnd whenDone) {
  npc = actor;
  target = actedOn;
  OnActionEnd = std::move(whenDone);
  StartWatering();
}

void HatScript_WaterCan::StartWatering() {
  if (GameManager::dialogueIsPlaying || GameManager::isPausing || GameManager::OpenedMenu > 0) return;
  Enter(WaterCanState::UNFOLDING);
  CurrentLerp = 0;
  npc->BehaviorStart_StickToWithOrientation(target);
  npc->LookIntenselyAt(target);
  SetEnabled(true);
}

void HatScript_WaterCan::Enter(WaterCanState state) {
  CurrentState = state;
  CurrentTime = 0;
}

void HatScript_WaterCan::OnUpdate() {
  switch (CurrentState) {
    case WaterCanState::RESTING:
      return SetEnabled(false);
    case WaterCanState::UNFOLDING: {
      const float progress = StepTween(CurrentTime, Duration_Unfolding, Time::delta());
      CurrentLerp = Ease::OutQuart(progress);
      if (progress < 1) return;
      Particles_Water->Play();
      GameManager::SoundSystem->PlayW_SFX(SFX_Water, waterCan_Top->position2());
      return Enter(WaterCanState::WATERING);
    }
    case WaterCanState::WATERING:
      if (StepTween(CurrentTime, Duration_Watering, Time::delta()) < 1) return;
      Particles_Water->Stop();
      // The water is stopped, but the spout stays out until the last drop is gone.
      if (Particles_Water->particleCount() == 0) Enter(WaterCanState::FOLDING);
      return;
    case WaterCanState::FOLDING: {
      const float progress = StepTween(CurrentTime, Duration_Folding, Time::delta());
      // OutBounce goes from 0 to 1 with bounces, so the spout folds back with small rebounds
      // before it stays in.
      CurrentLerp = 1 - Ease::OutBounce(progress);
      if (progress == 1) Finish();
    }
  }
}

void HatScript_WaterCan::Finish() {
  // The state is RESTING before the callback runs. The dialogue check comes after it, so a
  // dialogue that is playing by then keeps the player's control from being given back here.
  Enter(WaterCanState::RESTING);
  if (OnActionEnd) OnActionEnd(npc.get(), 0);
  npc->LookStopIntense(target);
  if (!GameManager::dialogueIsPlaying) npc->PlayerInput();
}

/// The spout rises from the can, arcs over and points down, two units above the target.
void HatScript_WaterCan::OnAfterFrame() {
  // With fewer than two points the division by PointsNbr - 1 and the last segment below would
  // fail.
  if (!target || PointsNbr < 2) return;
  const Vec3 root = LineOrigin->position();
  const Vec2 goal = target->position2();
  // This is the height of the two middle control points. A root at y 3 and a goal at y 1 give 3 +
  // 2 = 5, and a root at 0 with the same goal gives 1 + 4 = 5.
  const float top = root.y > goal.y ? root.y + 2 : goal.y + 4;
  // The third point lies a little beyond the target as seen from the wearer, so the spout's end
  // bends back as it comes down.
  const float overshoot = npc->bodyTransform->position().x > goal.x ? -0.25f : 0.25f;
  const auto local = [&](float x, float y) { return WithZ(XY(LineOrigin->PointToLocal({x, y, root.z}))); };
  const std::array curve{Vec3(0), local(root.x, top), local(goal.x + overshoot, top), local(goal.x, goal.y + 2)};

  std::vector<Vec3>& points = lineRendo->points;
  points.resize(PointsNbr);
  // CurrentLerp scales the curve parameter, so a half unfolded spout is the first part of the same
  // curve: with 5 points and 0.5 they lie at 0, 0.125, 0.25, 0.375 and 0.5.
  for (int i = 0; i < PointsNbr; ++i) points[i] = Bezier::Cubic(curve, CurrentLerp * i / (PointsNbr - 1));
  waterCan_Top->SetLocalPosition(points.back());
  const Vec2 heading = XY(points.back() - points[PointsNbr - 2]);
  waterCan_Top->SetLocalAngle(SignedAngle(up2, heading));
}

void HatScript_WaterCan::TryToPlant() {
  if (CurrentState != WaterCanState::RESTING || flowers.empty()) return;
  const Vec2 ahead = npc->bodyRb->position() + right2 * (1.75f * npc->lastAxisHorizontal);
  const RayHit ground = Physics::Raycast(ahead, -up2, 2, Layers::Bitwise::Ground);
  const auto crowds = [&](const FlowerToGrow& slot) {
    return slot.isUp && glm::distance(slot.location, ground.point) < 1.5f;
  };
  if (!ground || std::ranges::any_of(flowers, crowds)) return;
  // Planting comes first because it advances flowerIndex, which the target and GrowFlower rely on.
  PlantFlower(ground.point);
  LaunchAction(npc.get(), flowers[flowerIndex].flower, [this](NPC*, int) { GrowFlower(); });
}

void HatScript_WaterCan::PlantFlower(Vec2 position) {
  // The slots are used in turn, so a full set gives up its oldest flower: with 3 slots, 2 is
  // followed by 0.
  flowerIndex = (flowerIndex + 1) % flowers.size();
  FlowerToGrow& slot = flowers[flowerIndex];
  if (slot.isUp) ScreenEffects::S->LaunchSmallPuff(slot.flower->position() + up * 0.5f);
  slot.isUp = true;
  slot.location = position;
  slot.flower->SetPosition2(position);
  slot.flower->object().SetActive(false);
}

void HatScript_WaterCan::GrowFlower() {
  const FlowerToGrow& slot = flowers[flowerIndex];
  GameManager::SoundSystem->PlayW_SFX(SFX_OnGrow, slot.location);
  slot.flower->object().SetActive(true);
  slot.autoJuicer->Launch_Scale(Vec3(-1), 0.45f, AutoJuicer::EasingTypes::SPRING);
  // The flower starts with no width or height, not at full size.
  slot.autoJuicer->animatedTransform->SetLocalScale({0, 0, 1});
}
