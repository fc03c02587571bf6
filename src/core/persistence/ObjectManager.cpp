/*
 * Fetches the scene's block from SlotManager, which must exist by then, and publishes itself as S
 * only afterwards, so that S comes with its Block in place.
 */
#include "core/persistence/ObjectManager.h"

#include "core/Tiers.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"

using namespace engine;

void ObjectManager::Describe(Type<ObjectManager>& type) {
  type.Order(Tier::Managers).Action("Debug_Print", [](ObjectManager& manager) { manager.Debug_Print(); });
}
ENGINE_COMPONENT(ObjectManager);

void ObjectManager::OnCreate() {
  Block = SlotManager::S->InstantiatePersistentBlock(Slot::Local(), "Objects", true);
  S = this;
}
