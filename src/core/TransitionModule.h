#pragma once

#include <optional>
#include <string>

#include "core/TransitionType.h"
#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
struct SceneLoad;
}  // namespace engine

class SavingLogo;
class SceneSO;
class TransitionFX;
class UI_LoadingBar;

/// Covers and uncovers the screen, and runs every scene change. Without a curve an effect uses its own.
class TransitionModule : public engine::Component {
 public:
  using Effect = engine::Ref<TransitionFX>;
  using Easing = std::optional<engine::Curve>;

  static constexpr float usualCloseDuration = 1.3f;

  static inline engine::Ref<TransitionModule> S;
  static void Describe(engine::Type<TransitionModule>& type);

  /// The scene that a change to this name leads to: "08_CREDITS" stands for the title.
  static std::string Destination(std::string sceneName);
  Effect GetTransition(TransitionType type) const;

  /// A change that is asked for while `isPlaying` is dropped, and returns false. Without an effect it is the circle.
  bool SceneTransition_Smooth(std::string nextSceneName, bool ShouldSave, float closeDuration = usualCloseDuration,
                              Effect effect = nullptr, Easing curve = {});
  bool SceneTransition_Smooth(std::string nextSceneName, bool ShouldSave, TransitionType type,
                              float closeDuration = usualCloseDuration, Easing curve = {});
  bool SceneTransition_Smooth(const engine::AssetPtr<SceneSO>& nextScene, bool ShouldSave,
                              TransitionType type = TransitionType::CIRCLE, float closeDuration = usualCloseDuration,
                              Easing curve = {});

  /// Covers the screen and leaves it covered. Without an effect these two use the default one.
  void Close(float duration, Effect effect = nullptr, Easing curve = {});
  void Open(float duration, Effect effect = nullptr, engine::Callback<void()> callback = {}, Easing curve = {});
  static engine::WaitUntil WaitUntilOver();
  void InstantClose();
  void InstantOpen();

  bool shouldBeClosedOnStart = true;
  engine::Ref<SavingLogo> savingLogo;
  engine::Ref<engine::Canvas> cam;  ///< Shared with the saving logo, and only drawn while one of the two needs it.
  engine::Ref<engine::Image> BlackPanel;
  engine::Ref<UI_LoadingBar> loadingBar;
  Effect TFX_Default, TFX_HorizontalDoors, TFX_Circle, TFX_PrettyLittleCircles;
  Effect TFX_SwipeLeft, TFX_SwipeRight, TFX_SwipeUp, TFX_SwipeDown;

  bool isUsingCamera = false;
  bool isPlaying = false;  ///< Also while the screen is still covered from the scene's load.
  bool isClosed = false;

 private:
  void OnCreate() override;
  void Begin();
  void SetUsingCamera(bool use);
  engine::Sequence _SceneTransition_Smooth(std::string sceneName, bool save, float duration, Effect effect,
                                           Easing curve);
  void LeaveScene(bool save);
  engine::Sequence _LoadBehindBar(std::string sceneName);
  engine::Sequence _Close(float duration, Effect effect, Easing curve);
  engine::Sequence _Open(float duration, Effect effect, engine::Callback<void()> callback, Easing curve);
};
