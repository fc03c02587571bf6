#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class ConstantForce;
class LineRenderer;
class MeshRenderer;
}  // namespace engine

class BaseButton;
class Bobo;
class CamBounds;
class SceneSO;
class SFX_Object;

/// The cage under the cabin's floor that takes the player down into the mine, hanging from two ropes.
class Lake_MineElevator : public engine::Component {
 public:
  static void Describe(engine::Type<Lake_MineElevator>& type);

  void OnActivation(bool instant);
  /// Rope ends that follow the cage.
  void UpdateLines();

  engine::Ref<BaseButton> button;
  engine::Ref<engine::Body> rb;
  engine::Ref<CamBounds> camBounds;
  engine::Ref<engine::Collider> collido;
  engine::AssetPtr<SceneSO> scene_Mine;
  engine::Vec2 velocity{0, -4};
  engine::Ref<engine::LineRenderer> lr_left, lr_right;
  engine::Ref<engine::Transform> pinL_UP, pinL_DOWN, pinR_UP, pinR_DOWN;
  engine::AssetPtr<SFX_Object> SFX_OnStart, SFX_Loop;

 private:
  void OnStart() override;
  void OnAfterFrame() override { UpdateLines(); }
  engine::Sequence _Launch(engine::Ref<Bobo> rider);
};

/// A ball of dry weed that a gust rolls across the shore once the player passes, while nobody is looking.
class Lake_Tumbleweed : public engine::Component {
 public:
  enum State { launched, onScreen, leftScreen };

  static void Describe(engine::Type<Lake_Tumbleweed>& type);

  /// Back to where it first lay.
  void Reset();
  void Launch();
  void Hide();

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::ConstantForce> force;
  engine::Vec2 startPosition{0};
  bool firstTime = true;
  int state = launched;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
