#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
struct SceneLoad;
}  // namespace engine

class AutoText;

/// Fades two logos in and out and shows the auto-save notice, while the next scene of the list loads.
class SplashScreenManager : public engine::Component {
 public:
  struct Logo {
    static void Describe(engine::Type<Logo>& type);

    float end() const { return fadeDelay + duration; }
    void Fade(float elapsed) const;

    engine::Ref<engine::SpriteRenderer> image;
    float fadeRate = 1;   ///< Alpha a second. It may rise past 1, which holds the logo.
    float fadeDelay = 0;  ///< From the start of the splash.
    float duration = 2;   ///< In and out together.
  };

  static void Describe(engine::Type<SplashScreenManager>& type);

  Logo logo1, logo2;
  engine::Ref<engine::Object> AutoSaveObject;
  engine::Ref<AutoText> autoText_autosave;
  float AutoSaveDisplayDuration = 2;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float startTime = 0;
  float AutoSaveStartTime = 0;
  std::shared_ptr<engine::SceneLoad> nextScene;
};
