/*
 * Runs a ghost's fading, bobbing, leaning and hovering. Appear and Disappear either set the alpha
 * at once or raise flags, which Fade then works off in OnUpdate. OnUpdate also derives
 * floatProcessedHeight, the height that Hover aims for.
 */
#include "npcs/Ghost.h"

#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/dialogueModule.h"

using namespace engine;

void Ghost::Describe(Type<Ghost>& type) {
  type.Base<NPC>().Order(Order::Default).Required("SMR", &Ghost::SMR).Field("groundLayer", &Ghost::groundLayer);
  type.Field("floatHeight", &Ghost::floatHeight).Field("sinSpeed", &Ghost::sinSpeed).Field("sinAdd", &Ghost::sinAdd);
  type.Field("StartHidden", &Ghost::StartHidden)
      .Action("Appear", &Ghost::Appear)
      .Action("Disappear", &Ghost::Disappear);
}
ENGINE_COMPONENT(Ghost);

void Ghost::StartUp() {
  NPC::StartUp();
  // Needed before Disappear, which writes the alpha into this material.
  bodyMaterial = bodyRenderer->OwnMaterial();
  if (StartHidden) Disappear(true);
  ActionModule& talk = *dialogueModule->actionModule;
  talk.Event_OnTargeted.Add(this, &Ghost::OnBeingLookedAt);
  talk.Event_OnUntargeted.Add(this, &Ghost::OnBeingUnlookedAt);
  // Only the last condition counts, so this one has to speak for the talker's too.
  talk.CanBeTargetCheck.emplace_back(
      [this](NPC* character, int id) { return dialogueModule->TalkCheck(character, id) && CheckTalk(character, id); });
}

void Ghost::SetCurrentAlpha(float alpha) { bodyMaterial->color.a = _CurrentAlpha = alpha; }

void Ghost::Appear(bool instant) {
  ShouldDisappear = false;
  isUpdatingTransparency = !instant;
  if (instant) SetCurrentAlpha(1);
  Face()->eyes->Appear();
}

void Ghost::Disappear(bool instant) {
  // An instant call clears both flags and so also ends a fade under way.
  ShouldDisappear = isUpdatingTransparency = !instant;
  if (instant) SetCurrentAlpha(0);
  Face()->eyes->Disappear();
}

void Ghost::Teleport(Vec2 point, bool, bool) { bodyRb->SetPosition(point + up2 * floatHeight); }

void Ghost::OnBeingLookedAt(NPC* character, int) { LookIntenselyAt(Ref(character)); }

void Ghost::OnUpdate() {
  if (isUpdatingTransparency) Fade();
  // Comes after Fade, or a vanished ghost could not fade in again.
  if (_CurrentAlpha <= 0) return;
  const float bob = sinAdd * std::sin(Time::now() * sinSpeed);
  bodyTransform->SetLocalPosition(up * bob);
  Lean();
  floatProcessedHeight = floatHeight + bob;
}

void Ghost::Fade() {
  const bool hadVanished = _CurrentAlpha <= 0;
  SetCurrentAlpha(MoveTowards(_CurrentAlpha, ShouldDisappear ? 0 : 1, Time::delta()));
  // Fading in ends as soon as alpha reaches 1. Fading out ends one update after alpha reaches 0,
  // because hadVanished was read before the step.
  if (ShouldDisappear ? !hadVanished : _CurrentAlpha < 1) return;
  // Turns true after a fade-out and false after a fade-in, and resets the request.
  isTransparent = std::exchange(ShouldDisappear, false);
  isUpdatingTransparency = false;
}

void Ghost::Lean() {
  // Signed share of top speed. At -4 with a maxSpeed of 8 it is -0.5, so the left shape heads for
  // 50 and the right for 0, by at most 8 per update.
  const float share = Rotated(bodyRb->velocity(), bodyRb->angle()).x / maxSpeed;
  SMR_Left = MoveTowards(SMR_Left, 100 * Clamp01(-share), maxSpeed);
  SMR_Right = MoveTowards(SMR_Right, 100 * Clamp01(share), maxSpeed);
  SMR->blendWeights = {SMR_Left, SMR_Right};
}

void Ghost::Hover() {
  const RayHit ground = Physics::Raycast(bodyBounds().center(), -up2, 2.5f, groundLayer);
  if (!ground) return;
  // Measured from the ground to the top of the body, not to its feet.
  const float gap = floatProcessedHeight - std::abs(ground.point.y - bodyBounds().max.y);
  isStandingUp = std::abs(gap) < 0.1f;
  // A spring with damping. At rest with a gap of 0.2 the factor is 0.38 * 10000 = 3800, and rising
  // speed reduces it.
  bodyRb->AddForce(up2 * Time::step() * ((gap + 0.18f) * 10000 - 1000 * bodyRb->velocity().y));
}
