#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine

class SimpleAudioSource;
class VisibilityDetector;

/// The boulder on the forest road, which bursts into pieces that fade and are gone.
class Forest_BigStone : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_BigStone>& type);

  void Explode();

  engine::Ref<engine::Object> BigRockTransform;
  std::vector<engine::Ref<engine::Body>> DebrisRB;  ///< Matched one to one with the renderers.
  std::vector<engine::Ref<engine::Renderer>> DebrisRenderer;
  engine::Ref<engine::ParticleSystem> particles;
  float DebrisMaxVelocity = 5;
  float pause = 1;  ///< The seconds before the pieces fade.
  float CurrentTime = 0;
  engine::Color debrisColor{1};  ///< The pieces share it; its alpha falls.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override;
  void ApplyDebrisColor();
};

/// A spotlight of the club that sweeps to and fro while it is seen.
class Forest_Club_Light : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_Club_Light>& type);

  void SetRotation();
  void OnVisibilityChange(bool isVisible) { SetEnabled(isVisible); }

  engine::Ref<engine::Transform> projector;
  engine::Ref<VisibilityDetector> vd;
  float currentLerp = 0;
  float randomOffset = 0;
  float minAngle = -25, maxAngle = 25;
  float speed = 3;
  engine::Vec3 currentRot{0};  ///< Only z sweeps.

 private:
  void OnStart() override;
  void OnUpdate() override { SetRotation(); }
};

/// The club's own music, which takes over from the forest's while a player is inside.
class Forest_DiscoHouse : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_DiscoHouse>& type);

  void StartMusic();
  void StopMusic();

  engine::Ref<SimpleAudioSource> audioSource;
};

/// The bouncer's scan: a fan of light that opens towards a visitor and closes again.
class Forest_RobotCheckRay : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_RobotCheckRay>& type);

  /// Opens to the negative side for a negative direction, else to the positive one.
  void Open(int targetDirection);
  /// From wherever it has got to.
  void Close();
  bool isOpen() const { return shouldOpen; }

  engine::Ref<engine::MeshRenderer> meshRendo;
  engine::Ref<engine::Transform> selfTransform;
  engine::Vec3 FullScale{1};  ///< The sign of x is the side.
  engine::Vec3 NoScale{0};
  engine::Vec3 CurrentScale{0};
  bool shouldOpen = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
