#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Camera;
class Collider;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class Bobo;
class KickModule;
class NPC;
class SFX_Object;
class VisibilityDetector;

/// The prison's security camera: its head turns after the player while he is in its zone, and a kick wrecks it for
/// good. A scene camera tied to it films the player for the prison's screen, and goes dark with it.
class HQ_DestroyableCamera : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_DestroyableCamera>& type);

  void Destroy(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection);
  /// Wrecked already, without a sound or a spark: for a scene loaded after the kick.
  void ShowWrecked();

  engine::Ref<Bobo> bobo;
  bool shouldTrack = true;
  bool isDestroyed = false;
  engine::Ref<engine::Body> rb;  ///< The head.
  engine::Ref<engine::ParticleSystem> particles_explosion, particles_debris, particles_destroyed;
  engine::Ref<KickModule> km;
  engine::Ref<engine::Collider> collider_camera;
  engine::Ref<engine::MeshRenderer> meshFilter_camera;  ///< Whose mesh shows the camera whole or wrecked.
  engine::AssetPtr<engine::Mesh> mesh_cameraOK, mesh_cameraDestroyed;
  engine::AssetPtr<SFX_Object> SFX_OnExplosion;
  engine::Ref<engine::Transform> targetCamTransform;
  engine::Ref<engine::Camera> targetCam;
  engine::Vec3 camPos{0};

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FollowBoboX();
};

/// A monitor whose picture is a strip of frames, flipped through in a loop while it is on screen.
class HQ_CCTV : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_CCTV>& type);

  void OnVisibilityChanged(bool visible);

  engine::AssetPtr<engine::Material> mat;  ///< The renderer's own copy.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<VisibilityDetector> vd;
  float delay = 0.4f;
  float nextTick = 0.4f;
  int currentIndex = 0;
  engine::Vec2 currentOffset{0};
  int framesNumber = 4;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
