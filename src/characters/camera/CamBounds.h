#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

/// A box that takes over a player's camera while that player is inside it, or while a script has registered it.
class CamBounds : public engine::Component {
 public:
  enum class CamBoundsType {
    BOTH,        ///< Shows the whole box.
    HORIZONTAL,  ///< Shows its height, and follows along x.
    VERTICAL,    ///< Shows its width, and follows along y.
  };

  static void Describe(engine::Type<CamBounds>& type);

  engine::Vec2 position() const { return transform().position2(); }
  /// The camera size that frames it.
  float GetSize() const;
  engine::Vec2 GetCameraPosition(engine::Vec2 targetPosition) const;
  std::string_view AxisInfo() const;
  /// On the first player's camera.
  void ForceRegister();
  void ForceUnregister();
  /// Makes the trigger box match `size`. It runs at creation.
  void UpdateCollider();
  /// Moves the object to its box's centre.
  void FixYourself();

  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Vec2 size{1, 1};
  engine::Vec2 targetOffset{0};
  float Influence = 1;  ///< How far it overrides following, from 0 to 1.
  CamBoundsType Axis = CamBoundsType::BOTH;
  bool ClampBottom = true, ClampLeft = true, ClampRight = true, ClampTop = true;
  bool ForScriptOnly = false;

 private:
  void OnCreate() override { UpdateCollider(); }
  void OnDisabled() override;
  void OnDestroy() override { OnDisabled(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

/// A tool that puts every `CamBounds` of the scene on the layer where casts ignore it.
class camBoundsFixer : public engine::Component {
 public:
  static void Describe(engine::Type<camBoundsFixer>& type);

  void FixCamBoundsLayer();
};
