#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class TextFX_Wave;

/// One marker on the dance strip, taken from a pool and given back. It wobbles when missed and shakes on a wrong press.
class RhythmGame_UIInput : public engine::Component {
 public:
  static void Describe(engine::Type<RhythmGame_UIInput>& type);

  void MoveOnX(float newPosition);
  void SetSprite(engine::AssetPtr<engine::Sprite> sprite);
  void SetAsMissed(engine::AssetPtr<engine::Sprite> sprite);
  void PunchRotation();
  void PunchPosition();
  void ResetRotation();
  void ResetPosition();

  bool isActive = false;
  int beatIndex = 0;
  bool missed = false;
  engine::Ref<engine::Transform> selfRect, imgRect;
  engine::Ref<engine::Image> img;
  engine::Vec2 CurrentPosition{0};  ///< Its y is kept from the start.
  float rotationInfluence = 1;
  float rotation_CurrentTime = 0;
  float rotation_duration = 1;
  float maxRotation = 25;
  float positionInfluence = 1;
  float position_CurrentTime = 0;
  float position_duration = 0.5f;
  float maxPosition = 10;
  bool isRotating = false, isShaking = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Wobble();
  void Shake();
};

/// The text that punches up over the stage: the combo, or "FREESTYLE!".
class RhythmGame_UIText : public engine::Component {
 public:
  static void Describe(engine::Type<RhythmGame_UIText>& type);

  void Punch(engine::Vec3 newScale, float displayTime, bool withWave);
  /// Stays until `ForceDisappear`.
  void PunchIndefinite(engine::Vec3 newScale, bool withWave);
  void SetText(const std::string& text);
  void ForceDisappear();

  float CurrentTime = 0;
  bool ShouldDisappear = true;
  engine::Ref<engine::Transform> selfRect;
  engine::Ref<engine::Text> textComp;
  engine::Ref<TextFX_Wave> WaveComp;
  engine::Vec3 CurrentScale{0};
  bool ForceInfinite = false;

 private:
  void OnUpdate() override;
};

/// A pair of speakers that swell on the beat and settle back.
class Forest_BigSpeaker : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_BigSpeaker>& type);

  void Punch(float duration);
  void DebugPunch() { Punch(0.25f); }

  engine::Ref<engine::Transform> topSpeaker, bottomSpeaker;
  engine::Vec3 MaxScale{1.2f};
  float Duration = 0.25f;
  float CurrentTime = 0;
  engine::Vec3 CurrentScale{1};

 private:
  void OnUpdate() override;
  void Apply();
};
