#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "world/switches/BaseButton.h"

namespace engine {
class Body;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class KickModule;
class NPC;
class ScrollBox_Manager;

/// A box that scrolls through symbols. A player's kick stops it, and the next starts it again.
class ScrollBox_Box : public engine::Component {
 public:
  using Symbols = std::vector<engine::AssetPtr<engine::Material>>;

  static void Describe(engine::Type<ScrollBox_Box>& type);

  void OnKick(NPC* kicker, engine::Vec2 position, engine::Vec2 direction);
  void MakeItjump();
  void StopJumping();
  /// Starts on a random symbol.
  void SetupScroll(Symbols mats);
  void Scroll();
  void SetMaterial(engine::AssetPtr<engine::Material> newMat);

  engine::Ref<engine::MeshRenderer> meshRenderer;  ///< Shows the symbol.
  engine::Ref<engine::Transform> boxTransform;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::Body> rb;
  engine::Ref<KickModule> km;
  float jump_duration = 0.25f;
  engine::Curve jumpCurve;
  float jumpAdd = 0.5f;

  engine::Ref<ScrollBox_Manager> manager;
  bool isJumping = false;
  bool isActivated = false;  ///< Stopped.
  int ScrollIndex = 0;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Symbols scrollMaterials;
  engine::Vec2 positionOnStart{0};
  float jump_currentTime = 0;
};

/// Turns on for good once every box has been stopped on the winning symbol.
class ScrollBox_Manager : public BaseButton {
 public:
  static void Describe(engine::Type<ScrollBox_Manager>& type);

  void BoxKicked();
  void MakeItScroll();
  bool isDone() const;
  /// Solves it whatever the boxes show.
  void Resolved();

  std::vector<engine::Ref<ScrollBox_Box>> boxes;
  ScrollBox_Box::Symbols materials;
  int targetIndex = 0;
  float intervalDuration = 0.5f;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override;

  float intervalCurrentDuration = 0;
};
