#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Box;
class Image;
}  // namespace engine

/// Spins, even during a pause.
class UI_ConstantRotation : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ConstantRotation>& type);

  engine::Ref<engine::Transform> rectTransform;
  float speed = 0;  ///< Degrees per second.
  engine::Vec3 currentRotation{0};

 private:
  void OnUpdate() override;
};

/// A head that slides on screen and fills up.
class UI_BoboHeadRotation : public engine::Component {
 public:
  static void Describe(engine::Type<UI_BoboHeadRotation>& type);

  void Launch();
  void Exit() { ShouldBeVisible = false; }
  void SetOffscreen();

  engine::Ref<engine::Image> BoboImage;
  engine::Ref<engine::Box> BoboRect;
  float OnScreenPosition = 0;
  float OffScreenPosition = 0;
  float TargetFillAmount = 0;
  bool isOnScreen = false;
  bool isDone = false;

 private:
  void OnUpdate() override;
  void Slide();
  void Fill();

  float CurrentFillAmount = 0;
  bool ShouldBeVisible = false;
};

/// Jumps to a larger size and settles, in real time.
class UI_PunchScale : public engine::Component {
 public:
  static void Describe(engine::Type<UI_PunchScale>& type);

  void Punch();

  engine::Ref<engine::Transform> selfRect;
  float duration = 0.15f;
  engine::Vec3 punchScale{1.5f};

 private:
  void OnUpdate() override;

  float currentTime = 0;
};

/// Takes an image through the hues and back.
class UI_RainbowColor : public engine::Component {
 public:
  static void Describe(engine::Type<UI_RainbowColor>& type);

  engine::Ref<engine::Image> img;
  float Speed = 0;

 private:
  void OnUpdate() override;
};

/// Fades the title's logo in after a delay, in real time.
class UI_TitleScreen_LogoFade : public engine::Component {
 public:
  static void Describe(engine::Type<UI_TitleScreen_LogoFade>& type);

  engine::Ref<engine::Image> img;
  float duration = 1;
  float delay = 0.5f;
  engine::Color col{1, 1, 1, 0};

 private:
  void OnStart() override;
  void OnUpdate() override;

  float beginsAt_ = 0;
  float currentTime = 0;
};

/// The sounds that the title's animation asks for.
class UI_TitleScreen_TitleAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<UI_TitleScreen_TitleAnimation>& type);

  void PlayTick();
  void PlayJingle();

  engine::Ref<engine::AudioSource> as_tick, as_jingle;
};
