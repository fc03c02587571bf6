/*
 * Lists the hooks inside the trigger area and keeps the nearest grabbable one selected. Entering
 * or leaving hooks switch the component on, each update chooses again, and an empty list closes
 * it. Selection is a share in the hook's own count, so detectors can select the same hook
 * independently.
 */
#include "characters/interaction/HookDetector.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/interaction/Hook.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "services/util/Layers.h"

using namespace engine;

namespace {

constexpr float reach = 9;

Ref<Hook> HookOf(Collider& collider) {
  if (!LevelSpecific::S) return nullptr;
  const auto found = LevelSpecific::S->hookInScene.find(&collider);
  return found == LevelSpecific::S->hookInScene.end() ? nullptr : found->second;
}

}  // namespace

void HookDetector::Describe(Type<HookDetector>& type) {
  type.Order(Tier::Modules).Required("bobo", &HookDetector::bobo);
}
ENGINE_COMPONENT(HookDetector);

void HookDetector::OnTriggerEnter(Collider& other) {
  const Ref<Hook> hook = HookOf(other);
  if (!hook) return;
  hooks.push_back(hook);
  SetEnabled(true);
}

void HookDetector::OnTriggerExit(Collider& other) {
  const auto leaving = std::ranges::find(hooks, HookOf(other));
  if (leaving == hooks.end()) return;
  hooks.erase(leaving);
  SetEnabled(true);
}

void HookDetector::Open() {
  SetEnabled(true);
  // Chooses at once instead of at the next update; with no hooks listed this closes the detector
  // again.
  OnUpdate();
}

void HookDetector::Close() {
  // Gives back this detector's share of the count; clearing the list alone would leave the marker
  // showing.
  Select(nullptr);
  hooks.clear();
  SetEnabled(false);
}

void HookDetector::OnUpdate() {
  if (hooks.empty()) return Close();
  const int index = CheckForClosestHook();
  Select(index < 0 ? nullptr : hooks[index]);
}

void HookDetector::Select(Ref<Hook> hook) {
  // Without this, an unchanged choice would wake the hook's animation at every update.
  if (hook == currentHook) return;
  if (currentHook) currentHook->SetSelected(currentHook->isSelected() - 1);
  currentHook = hook;
  if (hook) hook->SetSelected(hook->isSelected() + 1);
}

int HookDetector::CheckForClosestHook() const {
  const NPC::movementEnum state = bobo->currentMovementState;
  const bool airborne = state == NPC::movementEnum::Jump || state == NPC::movementEnum::Fall;
  if (!airborne || bobo->behaviourState != NPC::behaviourEnum::PlayerInput || bobo->isRolling || bobo->isHooked)
    return -1;

  const Vec2 position = bobo->bodyRb->position();
  int best = -1;
  // Distances are compared squared, so the limit starts at 81 and drops to 25 after a hook 5 away.
  float least = reach * reach;
  for (int i = 0; i < std::ssize(hooks); ++i) {
    if (!hooks[i]) continue;
    const Vec2 center = hooks[i]->collido->bounds().center();
    const float distance = SqrLength(center - position);
    // A hook may lie at most 1 below the body: from y 5, one at y 4 passes and one at 3.9 doesn't.
    if (center.y < position.y - 1 || distance >= least) continue;
    if (Physics::Linecast(position, center, Layers::Bitwise::Ground)) continue;
    best = i;
    least = distance;
  }
  return best;
}

// `hook` is written even when no leg is free, so use the results only after true.
bool HookDetector::GetBestHook(Hook*& hook, Leg*& leg) const {
  const int index = CheckForClosestHook();
  if (index < 0) return false;
  hook = &*hooks[index];
  leg = bobo->legSystem->GetFirstAvailableLeg(static_cast<direction>(bobo->velocityDirection));
  return leg != nullptr;
}
