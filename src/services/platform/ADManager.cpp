/*
 * Puts small scene components to work: one turns off the age-compliance displays, another loads a
 * scene named in its data when its button is clicked. The name is checked during validation,
 * before a click can use it.
 */
#include "services/platform/ADManager.h"

#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"

using namespace engine;

ENGINE_COMPONENT(ShowAD);
ENGINE_COMPONENT(ShowBlackAd);
ENGINE_COMPONENT(ShowBox);
ENGINE_COMPONENT(GameScene);

void GameScene::OnStart() {
  // Both flags start out true, so the displays stay on until this runs.
  PublisherServices::Get().showsAgeLoadingPanel = false;
  PublisherServices::Get().showsAgeLog = false;
}

namespace AD::RequiredAssets::Scripts {

void SceneLoader::Describe(Type<SceneLoader>& type) {
  type.Shorthand("sceneName").Required("sceneName", &SceneLoader::sceneName);
}
ENGINE_COMPONENT(SceneLoader);

void SceneLoader::Validate(Problems& problems) const {
  // A negative index means that no scene has this name.
  if (Scenes::IndexOf(sceneName) < 0) problems.Add("there is no scene '{}'", sceneName);
}

void SceneLoader::OnCreate() { object().Require<Button>().onClick.Add(this, &SceneLoader::OnPointerClick); }

void SceneLoader::OnPointerClick() {
  Scenes::Load(sceneName);
  Log::Info("SceneLoader:场景切换到{}", sceneName);
}

}  // namespace AD::RequiredAssets::Scripts
