#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/platform/PublisherServices.h"

/// The game's ways of asking for an advertisement.
struct ADManager {
  struct Instance {
    static void ShowWhiteAd() { PublisherServices::Get().ShowFirstInterstitial(); }
    static void ShowBlackAd() { PublisherServices::Get().ShowSecondInterstitial(); }
    static void ShowBox() { PublisherServices::Get().ShowTreasureBox(); }
    static void Show(int /*addition*/) { ShowBox(); }
    static void ShowRewardAD(const std::string& callBackObjectName, const std::string& callBackMethodName,
                             const std::string& param) {
      PublisherServices::Get().ShowRewarded(callBackObjectName, callBackMethodName, param);
    }
  };
};

struct AdTotalManager {
  struct Instance : ADManager::Instance {
    static constexpr auto ShowRewardAd = &ShowRewardAD;
  };
};

/// Quiets the age-compliance service when its scene starts.
class GameScene : public engine::Component {
 private:
  void OnStart() override;
};

// Each of these asks for its advertisement whenever it is enabled.

class ShowAD : public engine::Component {
 private:
  void OnEnabled() override { ADManager::Instance::ShowWhiteAd(); }
};

class ShowBlackAd : public engine::Component {
 private:
  void OnEnabled() override { ADManager::Instance::ShowBlackAd(); }
};

class ShowBox : public engine::Component {
 private:
  void OnEnabled() override { ADManager::Instance::ShowBox(); }
};

namespace AD::RequiredAssets::Scripts {

/// Loads a scene, with no transition, when the button on its object is clicked.
class SceneLoader : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoader>& type);
  void OnPointerClick();

  std::string sceneName;

 private:
  void OnCreate() override;
  void Validate(engine::Problems& problems) const override;
};

}  // namespace AD::RequiredAssets::Scripts

namespace Fix {

/// Names a button for an editor; it does nothing in the game.
struct EditorButtonAttribute {
  std::string Name;
};

}  // namespace Fix
