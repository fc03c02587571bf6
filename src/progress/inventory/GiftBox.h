/*
 * Declares a present that holds one trophy, with the scene parts its catch animates. Two flags
 * lock it once a catch starts, and a chain of private sequences, led by _OnCatch, plays the rest.
 */
#pragma once

#include <vector>

#include "core/persistence/SavingParameters.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class AutoJuicer;
class Bobo;
class SFX_Object;
class staticDialSO;
class Trophy;
class VisibilityDetector;

/// A wobbling present that bursts open on a trophy when a player walks into it. Once its trophy is found it is gone.
class GiftBox : public engine::Component {
 public:
  // The key looked up in dialogueSheet for the notification, which also gets the trophy's ID.
  static constexpr const char* dial_trophyFound = "trophy_found";
  static constexpr engine::Color startColor = engine::Color::black;
  static constexpr engine::Color endColor = engine::Color::white;
  // Local positions of the trophy's wrapper for each base, before the trophy's own offset is
  // added.
  static constexpr engine::Vec3 pos_smallBase{0, -2, 0};
  static constexpr engine::Vec3 pos_largeBase{0, 0, 0};
  // The size the box has shrunk to when _Reveal hides it.
  static constexpr engine::Vec3 scale_boxBeforeExplosion{0.45f};

  static void Describe(engine::Type<GiftBox>& type);

  /// Also removes the box if so.
  bool hasAlreadyBeenCollected();
  void SetupTrophy();
  /// From a silhouette at 0 to full colour at 1.
  void SetTint(float lerp);
  void Shake();
  void Launch(Bobo* body);
  void PutInFrontOfCam();

  engine::AssetPtr<Trophy> trophy;
  engine::AssetPtr<staticDialSO> dialogueSheet;
  engine::Ref<VisibilityDetector> vd;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> meshRenderer_runtimeTrophy, meshRenderer_runtimeBase;
  engine::Ref<engine::Transform> transform_trophyWrapper;  ///< Takes the trophy's own scale and offset.
  engine::AssetPtr<engine::Mesh> mesh_baseS, mesh_baseL;
  engine::AssetPtr<SFX_Object> SFX_GetTrophy;
  // The caught player is stuck to this and looks at it, while _Tremble scales and swings it.
  engine::Ref<engine::Transform> transform_boxWrapper;
  engine::Ref<AutoJuicer> autoJuicer_boxRot;
  // Carries the animated scale and angle, kept apart from transform_trophyWrapper so that the
  // trophy's own scale survives the animation.
  engine::Ref<engine::Transform> transform_trophyToScale;
  engine::Ref<engine::Transform> transform_circle;
  engine::Ref<engine::ParticleSystem> particles_boom;
  // Moved into view by PutInFrontOfCam before _Reveal activates it.
  engine::Ref<engine::Object> go_trophy;
  // Used in single play; every other mode takes saveParameters_multi.
  SavingParameters saveParameters{true, true, true, true, false, false, false, false};
  SavingParameters saveParameters_multi{true, true, false, false, false, false, false, false};
  // Launch sets both flags together. A box removed at the start for a trophy found earlier sets
  // neither.
  bool isCollected = false;
  bool collectionStarted = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnVisibilityChanged(bool isVisible);
  engine::Sequence _OnCatch(engine::Ref<Bobo> body);
  engine::Sequence _Tremble();
  engine::Sequence _Reveal();
  engine::Sequence _Shrink();
  void RecordCatch();

  // Refilled by SetupTrophy and shared with the trophy's renderer, so SetTint shows there
  // directly.
  std::vector<engine::AssetPtr<engine::Material>> runtimeMaterials_;
  float nextTick_ = 0;
};
