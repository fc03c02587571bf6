/*
 * Keeps a list of sleeping characters and wakes those that are seen or come near the camera.
 * Registering a sleeper turns the updates on, and an empty list turns them off again, so the
 * manager costs nothing while nobody sleeps.
 */
#include "npcs/SleepersManager.h"

#include "characters/NPC.h"
#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/CustomBounds.h"

using namespace engine;

void SleepersManager::Describe(Type<SleepersManager>& type) { type.Order(Tier::Managers); }
ENGINE_COMPONENT(SleepersManager);

SleepersManager& SleepersManager::S() {
  if (!_S) _S = &Object::Create("SleepersManager").Add<SleepersManager>();
  return *_S;
}

void SleepersManager::RegisterSleeper(NPC* character) {
  Sleepers.emplace_back(character);
  SetEnabled(true);
}

void SleepersManager::OnUpdate() {
  if (Sleepers.empty()) return SetEnabled(false);
  CheckSleepers(false);
}

void SleepersManager::CheckSleepers(bool forceCheck) {
  if (!forceCheck && Time::now() < TimeStarted + LoopDuration) return;
  // A forced check restarts the wait too.
  TimeStarted = Time::now();
  // Waking one that a teleport already woke would replace its new orders with those it fell asleep with.
  std::erase_if(Sleepers, [](Ref<NPC> sleeper) { return !sleeper || !sleeper->isSleeping; });
  // Runs backwards because WakeSleepers erases at the index, which shifts only entries already
  // checked.
  for (size_t index = Sleepers.size(); index-- > 0;) {
    if (ShouldBeWokenUp(*Sleepers[index])) WakeSleepers(index);
  }
}

bool SleepersManager::ShouldBeWokenUp(const NPC& character) const {
  const auto isSeen = [](Ref<MeshRenderer> renderer) { return renderer && renderer->isVisible(); };
  if (!character.canSleep || isSeen(character.bodyRenderer)) return true;
  if (character.hasCustomBounds && isSeen(character.customBounds->visibilityRenderer)) return true;
  const BoboCamera& camera = *LevelSpecific::S->BoboCam;
  // The margin wakes characters before they come into view: with a circle radius of 10, anyone
  // nearer than 16.5.
  return glm::distance(character.bodyTransform->position2(), camera.camRig->position2()) <
         camera.maxCircleRadius() + 6.5f;
}

void SleepersManager::WakeSleepers(size_t index) {
  // Copied out first, since the erase destroys the entry.
  const Ref<NPC> sleeper = Sleepers.at(index);
  Sleepers.erase(Sleepers.begin() + static_cast<std::ptrdiff_t>(index));
  if (sleeper->isSleeping) sleeper->Sleep_WakeUp();
}
