#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Canvas;
class Image;
}  // namespace engine

class TransitionModule;

/// The sign that slides in while the game saves. It runs on unscaled time.
class SavingLogo : public engine::Component {
 public:
  enum class LogoState { SHOULD_APPEAR, COOLDOWN, CLOSING, SLEEPING };

  static constexpr engine::Vec2 positionOnHide{-43, 267};
  static constexpr engine::Vec2 positionOnShow{161, 267};

  static inline engine::Ref<SavingLogo> S;
  static void Describe(engine::Type<SavingLogo>& type);

  void Launch();
  /// Lets it go once its stay is over.
  void Stop();
  /// Tells the player that the disk refused a save and that their progress lasts only until they quit. It slides in
  /// as the logo does, wilted, with a note beside it, and stays long enough to be read.
  void Refuse();

  engine::Ref<TransitionModule> transitionModule;
  engine::Ref<engine::Canvas> cam;  ///< Shared with the transition module.
  engine::Ref<engine::Box> recto;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Object> refusedSign;  ///< Drawn over the logo while a refusal shows.
  float duration = 0.25f;                   ///< Of each slide.
  float cooldown = 2.5f;                    ///< Of the stay.
  float refusedCooldown = 6;                ///< Of a refusal's stay.
  /// A refusal waits this much farther out, so that its note hides too.
  float refusedHideOffset = 0;

  LogoState currentState = LogoState::SLEEPING;
  bool isUsingCamera = false;

 private:
  void OnCreate() override { S = this; }
  void OnUpdate() override;
  /// The slide's progress; at its end the state becomes `next`.
  float AdvanceSlide(LogoState next);
  void Stay();
  void Sleep();

  /// Shows the sign of a refusal or of a save, for that long.
  void Appear(bool refused, float stay);

  bool shouldAppear = false;
  float currentTime = 0;
  float timeUntilCooldown = 0;
  float stay_ = cooldown;
  engine::Vec2 hidden_ = positionOnHide;
};
