/*
 * Moves one mesh's closing blend weight on each update according to the behaviour last asked for,
 * sharing its stepping with the expression-driven mouth.
 */
#include "characters/face/MouthModule.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void MouthModule::Describe(Type<MouthModule>& type) {
  type.Order(Tier::Modules).Field("Behavior", &MouthModule::Behavior).Required("SMR", &MouthModule::SMR);
}
ENGINE_COMPONENT(MouthModule);

void MouthModule::OnUpdate() { NewMouth::Animate(SMR->blendWeights.x, Behavior, ShouldBeOpen); }
