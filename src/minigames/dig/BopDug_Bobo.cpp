/*
 * Plays frame-by-frame sprite loops for the digger and its watchers. Each component owns its
 * animations and keeps a pointer to the current one, set in `OnCreate`, restarted in `OnStart` and
 * advanced on each update. The digger swaps that pointer between standing and walking, and each
 * swap restarts the loop.
 */
#include "minigames/dig/BopDug_Bobo.h"

#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

using namespace engine;

void BopDug_Animation::Describe(Type<BopDug_Animation>& type) {
  type.Required("sprites", &BopDug_Animation::sprites).Field("refreshRate", &BopDug_Animation::refreshRate);
}

void BopDug_Animation::UpdateSprite(SpriteRenderer& renderer) {
  if (sprites.empty() || Time::now() < nextAnimationRefresh) return;
  // Three frames run -1, 0, 1, 2, 0: the starting -1 makes the first frame come first. The early
  // return above also keeps an empty list from dividing by zero.
  CurrentIndex = (CurrentIndex + 1) % static_cast<int>(sprites.size());
  renderer.sprite = sprites[CurrentIndex];
  // Counted from now, so a long frame delays the loop instead of making it skip ahead.
  nextAnimationRefresh = Time::now() + refreshRate;
}

void BopDug_Animation::Reset(SpriteRenderer& renderer) {
  CurrentIndex = -1;
  nextAnimationRefresh = 0;
  UpdateSprite(renderer);
}

// ---- The digger

void BopDug_Bobo::Describe(Type<BopDug_Bobo>& type) {
  type.Field("selfTransform", &BopDug_Bobo::selfTransform)
      .Required("spriteRenderer", &BopDug_Bobo::spriteRenderer)
      .Required("animation_neutral", &BopDug_Bobo::animation_neutral)
      .Required("animation_walk", &BopDug_Bobo::animation_walk)
      .Action("Switch", &BopDug_Bobo::Switch)
      .Action("Flip", &BopDug_Bobo::Flip);
}
ENGINE_COMPONENT(BopDug_Bobo);

void BopDug_Bobo::OnCreate() {
  if (!selfTransform) selfTransform = &transform();
  currentAnimation = &animation_neutral;
}

void BopDug_Bobo::OnStart() { OnAnimationSwitch(); }

void BopDug_Bobo::OnUpdate() { currentAnimation->UpdateSprite(*spriteRenderer); }

// Does nothing when already walking, so steps that follow one another keep the loop running
// instead of restarting it at each cell.
void BopDug_Bobo::Walk() {
  if (isWalking) return;
  isWalking = true;
  currentAnimation = &animation_walk;
  OnAnimationSwitch();
}

void BopDug_Bobo::Rest() {
  if (!isWalking) return;
  isWalking = false;
  currentAnimation = &animation_neutral;
  OnAnimationSwitch();
}

void BopDug_Bobo::Switch() { isWalking ? Rest() : Walk(); }

void BopDug_Bobo::Flip(int direction) { spriteRenderer->flipX = direction == -1; }

void BopDug_Bobo::OnAnimationSwitch() { currentAnimation->Reset(*spriteRenderer); }

// ---- The watchers

void BopDug_Villager::Describe(Type<BopDug_Villager>& type) {
  type.Required("animation_neutral", &BopDug_Villager::animation_neutral)
      .Required("spriteRenderer", &BopDug_Villager::spriteRenderer);
}
ENGINE_COMPONENT(BopDug_Villager);

void BopDug_Villager::OnCreate() { currentAnimation = &animation_neutral; }

void BopDug_Villager::OnStart() { OnAnimationSwitch(); }

void BopDug_Villager::OnUpdate() { currentAnimation->UpdateSprite(*spriteRenderer); }

void BopDug_Villager::OnAnimationSwitch() { currentAnimation->Reset(*spriteRenderer); }
