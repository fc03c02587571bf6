#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class BoboCam_PositionInfluence;
class CamBounds;

/// The base of the players' cameras. Following moves the rig; shakes move the camera inside it.
class BoboCamera : public engine::Component {
 public:
  static void Describe(engine::Type<BoboCamera>& type);

  /// In manual mode nothing moves the rig but scripts. Following resumes from wherever they leave it.
  bool isManual() const { return _isManual; }
  void SetManual(bool manual);
  void EnableManualMode() { _isManual = true; }
  void DisableManualMode();

  /// The part of the world in view.
  engine::Rect camRect() const { return _camRect; }
  void UpdateRect();
  float minCircleRadius() const { return std::min(_camRect.width(), _camRect.height()) * 0.5f; }
  float maxCircleRadius() const { return std::max(_camRect.width(), _camRect.height()) * 0.5f; }
  bool Contains(engine::Vec2 point) const;
  /// Its bottom left or its top right corner is in view.
  bool Contains(const engine::Rect& bounds) const { return Contains(bounds.min) || Contains(bounds.max); }
  /// Its centre or any corner is in view.
  bool IsVisible(const engine::Rect& bounds) const;

  void SetDefaultSize(float size) { sizeOnStart = size; }
  void ResetToStartSize() { InstantResize(sizeOnStart); }
  void InstantResize(float size);
  virtual void InstantMove(engine::Vec2 position, bool withOffset = true);
  virtual void InstantBounds(CamBounds* bounds);
  /// Moves and sizes it at once where following would bring it, within its bounds. By default it stays as it is.
  virtual void Settle() {}
  virtual engine::Vec3 GetStartPosition();
  void ClampToWorldBounds(engine::Vec2& position) const;

  /// The bounds registered last, of those still registered, are the current ones.
  void RegisterCamBounds(CamBounds* bounds);
  void UnregisterCamBounds(CamBounds* bounds);
  void ClearCamBounds();
  CamBounds* GetCurrentCamBounds() const;
  void RegisterPositionInfluencePoint(BoboCam_PositionInfluence* point);
  void UnregisterPositionInfluencePoint(BoboCam_PositionInfluence* point);

  void Shake(float time, float magnitude);
  /// Until `StopShake`; a second call while it shakes changes the magnitude.
  void StartShake(float magnitude);
  void StopShake(bool instant = false);
  virtual void DeathScreenshake(float /*duration*/, float /*maxOffset*/) {}
  /// Zero when the player has switched shaking off.
  static engine::Vec2 PerlinShake(float frequency, float magnitude);
  void AddColourBlindFilter();

  bool useWorldBounds = true;
  bool shouldFollow = true;
  engine::Vec3 offset{0, 2.5f, 0};
  float shakeFrequency = 10;

  engine::Ref<engine::Transform> camRig;
  engine::Ref<engine::Transform> trueCamTransform;
  engine::Ref<engine::Camera> camComp;
  engine::Vec3 lastPosition{0};
  float lastSize = 0;
  float sizeOnStart = 9;
  std::vector<engine::Ref<CamBounds>> camBoundsList;
  engine::Ref<CamBounds> camBounds;
  std::vector<engine::Ref<BoboCam_PositionInfluence>> PosInfluencePoints;
  float shakeMagnitude = 1;
  float shakeDuration = 0;  ///< What is left of the timed shake.
  float lastShakeDuration = 0;
  bool isLongShaking = false;
  float longShakeMagnitude = 0;

 protected:
  void OnCreate() override;
  /// Keeps the rig's depth.
  void MoveRig(engine::Vec2 position);
  void PublishPosition() const;

 private:
  engine::Sequence _Shake();
  engine::Sequence _LongShake();

  bool _isManual = false;
  engine::Rect _camRect;
};
