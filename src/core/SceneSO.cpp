/*
 * Fills SceneName from the name an asset is asked for by, and accepts it only if Scenes::IndexOf
 * knows that scene.
 */
#include "core/SceneSO.h"

#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"

using namespace engine;

void SceneSO::Describe(Type<SceneSO>& type) {
  type.Required("SceneName", &SceneSO::SceneName).Provided([](SceneSO& scene, std::string_view name) {
    scene.SceneName = name;
    return Scenes::IndexOf(name) >= 0;
  });
}
ENGINE_ASSET(SceneSO);
