#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class AutoJuicer;
class CornField;
class SFX_Object;
class VisibilityDetector;

/// One cob, which shakes, tears loose, flies into a mouth and grows back.
class CornEater_Animation : public engine::Component {
 public:
  enum class CornAnimation_States { RESTING, SHAKING, TRAVELLING, WAITING_FOR_APPARITION, REAPPARITION };

  static void Describe(engine::Type<CornEater_Animation>& type);

  bool isResting() const { return currentState == CornAnimation_States::RESTING; }
  /// Only a resting cob goes.
  void Launch(engine::Ref<engine::Transform> target);
  /// Stops the shaking; the cob still flies when its time comes.
  void Cancel();

  engine::Ref<engine::Transform> transform_parent, transform_corn;
  engine::Ref<engine::MeshRenderer> meshRenderer_corn;
  engine::Ref<AutoJuicer> autoJuicer_wrapper;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<SFX_Object> SFX_OnPick;
  float duration_shaking = 1;
  float duration_travelling = 0.5f;
  float duration_reapparition = 0.5f;
  engine::Vec3 wiggle_amplitude{0.1f};
  float wiggle_duration = 0.5f;

  CornAnimation_States currentState = CornAnimation_States::RESTING;

 private:
  engine::Sequence _BeEaten(engine::Ref<engine::Transform> mouth);
  void TearLoose();
  engine::Sequence _FlyTo(engine::Ref<engine::Transform> mouth);
  engine::Vec3 ScaleInFlight(float t) const;
  engine::Sequence _GrowBack();
};

/// A mouth that picks cobs off its field at random, while it is launched and can be seen.
class CornEater : public engine::Component {
 public:
  static void Describe(engine::Type<CornEater>& type);

  void Launch();
  void Stop();
  void SetCornField(engine::Ref<CornField> field) { cornField = field; }
  void PickCorn();

  engine::Ref<CornField> cornField;
  engine::Ref<engine::Transform> mouthTarget;
  engine::Ref<VisibilityDetector> vd;
  float interval_min = 0.5f, interval_max = 1;
  bool shouldBeOn = true;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RunIfSeen();

  float nextTick = 0;
};

/// A field's cobs. With `detectTrigger` it is also a trigger that sets an eater to work as it passes.
class CornField : public engine::Component {
 public:
  static void Describe(engine::Type<CornField>& type);

  std::vector<engine::Ref<CornEater_Animation>> cornAnimation;  ///< Those below it, unless content lists them.
  bool detectTrigger = false;
  engine::Ref<CornEater> cornEater;
  engine::Ref<engine::Collider> eaterCollider;

 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
