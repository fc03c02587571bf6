/*
 * Registers a character's hat and mask references with the engine's type system, and places the
 * component in the Modules tier; it adds no behaviour of its own.
 */
#include "characters/HatSystem.h"

#include "characters/NPC.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void HatSystem::Describe(Type<HatSystem>& type) {
  type.Order(Tier::Modules)
      .Field("npc", &HatSystem::npc)
      .Field("hatTransform", &HatSystem::hatTransform)
      .Field("hatRenderer", &HatSystem::hatRenderer)
      .Field("maskTransform", &HatSystem::maskTransform)
      .Field("maskRenderer", &HatSystem::maskRenderer);
}
ENGINE_COMPONENT(HatSystem);
