/*
 * Runs a puzzle of boxes that cycle through a shared list of symbols until kicks stop them on the
 * right one. At start the manager hands each box the symbols and a reference to itself, then it
 * advances the running boxes together on one timer. A kick makes a box hop and flips its stopped
 * state; a box that has just stopped calls the manager, which checks them all. Once solved, the
 * manager disables itself, which ends both the scrolling and the checks.
 */
#include "world/switches/ScrollBox.h"

#include "characters/NPC.h"
#include "characters/interaction/KickModule.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void ScrollBox_Box::Describe(Type<ScrollBox_Box>& type) {
  type.Required("meshRenderer", &ScrollBox_Box::meshRenderer)
      .Required("boxTransform", &ScrollBox_Box::boxTransform)
      .Required("particles", &ScrollBox_Box::particles)
      .Required("rb", &ScrollBox_Box::rb)
      .Required("km", &ScrollBox_Box::km)
      .Field("jump_duration", &ScrollBox_Box::jump_duration)
      .Field("jumpCurve", &ScrollBox_Box::jumpCurve)
      .Field("jumpAdd", &ScrollBox_Box::jumpAdd);
}
ENGINE_COMPONENT(ScrollBox_Box);

void ScrollBox_Box::OnStart() {
  positionOnStart = rb->position();
  km->Event_Kicked.Add(this, &ScrollBox_Box::OnKick);
}

void ScrollBox_Box::OnKick(NPC* kicker, Vec2, Vec2) {
  if (kicker->IsBobo() && !isJumping) MakeItjump();
}

// The state flips at the kick, not at the landing, so a stopped symbol is already held during the
// hop. Only a stop is reported, because a box that starts again cannot complete the puzzle.
void ScrollBox_Box::MakeItjump() {
  isJumping = true;
  jump_currentTime = 0;
  SetEnabled(true);
  isActivated = !isActivated;
  if (isActivated && manager) manager->BoxKicked();
}

void ScrollBox_Box::OnPhysicsStep() {
  // Before the first kick there is no hop to play, so the component switches itself off here and
  // waits for MakeItjump to enable it.
  if (!isJumping) return SetEnabled(false);
  const float progress = StepTween(jump_currentTime, jump_duration, Time::step());
  if (progress >= 1) return StopJumping();
  rb->MovePosition(positionOnStart + up2 * jumpCurve.Evaluate(progress) * jumpAdd);
  const float swell = Lerp(1.2f, 1, Ease::OutQuart(progress));
  boxTransform->SetLocalScale({swell, swell, boxTransform->localScale().z});
}

void ScrollBox_Box::StopJumping() {
  isJumping = false;
  particles->Play();
  // The last step of the hop skips the curve, so position and scale are put back exactly here and
  // no error builds up over many kicks.
  rb->MovePosition(positionOnStart);
  boxTransform->SetLocalScale(Vec3(1));
  SetEnabled(false);
}

void ScrollBox_Box::SetupScroll(Symbols mats) {
  scrollMaterials = std::move(mats);
  ScrollIndex = Random().Range(0, static_cast<int>(scrollMaterials.size()));
  SetMaterial(scrollMaterials.at(ScrollIndex));
}

void ScrollBox_Box::Scroll() {
  if (isActivated) return;
  // With four symbols the index runs 0, 1, 2, 3, 0.
  if (++ScrollIndex >= std::ssize(scrollMaterials)) ScrollIndex = 0;
  SetMaterial(scrollMaterials.at(ScrollIndex));
}

void ScrollBox_Box::SetMaterial(AssetPtr<Material> newMat) { meshRenderer->material = std::move(newMat); }

void ScrollBox_Manager::Describe(Type<ScrollBox_Manager>& type) {
  type.Base<BaseButton>()
      .Required("boxes", &ScrollBox_Manager::boxes)
      .Required("materials", &ScrollBox_Manager::materials)
      .Field("targetIndex", &ScrollBox_Manager::targetIndex)
      .Field("intervalDuration", &ScrollBox_Manager::intervalDuration)
      .Action("Resolved", &ScrollBox_Manager::Resolved);
}
ENGINE_COMPONENT(ScrollBox_Manager);

void ScrollBox_Manager::Validate(Problems& problems) const {
  // An empty symbol list is reported too, since 0 >= 0.
  if (targetIndex < 0 || targetIndex >= std::ssize(materials)) problems.Add("targetIndex names none of the symbols");
}

void ScrollBox_Manager::OnStart() {
  for (const Ref<ScrollBox_Box>& box : boxes) {
    box->SetupScroll(materials);
    box->manager = this;
  }
}

void ScrollBox_Manager::OnUpdate() {
  intervalCurrentDuration += Time::delta();
  if (intervalCurrentDuration < intervalDuration) return;
  MakeItScroll();
  // Drops the surplus: at 0.51 s with an interval of 0.5 s, 0.01 s is lost, and a long frame still
  // gives a single step.
  intervalCurrentDuration = 0;
}

void ScrollBox_Manager::MakeItScroll() {
  for (const Ref<ScrollBox_Box>& box : boxes) box->Scroll();
}

bool ScrollBox_Manager::isDone() const {
  return std::ranges::all_of(
      boxes, [this](Ref<ScrollBox_Box> box) { return box->isActivated && box->ScrollIndex == targetIndex; });
}

void ScrollBox_Manager::BoxKicked() {
  if (enabled() && isDone()) Resolved();
}

void ScrollBox_Manager::Resolved() {
  TurnIt_ON(false);
  canBeActivated = false;
  SetEnabled(false);
}
