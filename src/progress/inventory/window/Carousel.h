#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class MeshImage;
class Text;
}  // namespace engine

class HatSO;
class Inventory_Object;
class InventoryItem;

// The parts of a display of items that slides sideways. Each is only enabled while it moves.

/// Leans a sliding box by how far it moved in the last frame.
class SlideTilt {
 public:
  explicit SlideTilt(float x) : previousX_(x) {}

  void Follow(engine::Transform& slider, float x);
  void Rest(engine::Transform& slider, float x);

 private:
  float previousX_;
};

/// A cell that slides and scales.
class Inventory_Container : public engine::Component {
 public:
  static void Describe(engine::Type<Inventory_Container>& type);

  void OnSelect(engine::Vec3 scale) { SetDesiredScale(scale); }
  void OnDeselect(engine::Vec3 scale) { SetDesiredScale(scale); }
  void SetDesiredScale(engine::Vec3 scale);
  void SetDesiredPosition(engine::Vec2 position);

  engine::Ref<engine::MeshImage> meshRenderer;
  engine::AssetPtr<InventoryItem> currentObject;
  engine::Vec3 desiredScale{1};
  engine::Vec2 desiredPosition;
  float speed = 20;

 protected:
  explicit Inventory_Container(float x) : desiredPosition(x, 0), currentPosition(x, 0) {}
  void Show(engine::AssetPtr<InventoryItem> item);

 private:
  void OnUpdate() override;

  engine::Vec3 currentScale{1};
  engine::Vec2 currentPosition;
  SlideTilt tilt_{-130};
};

class Inventory_HatContainer : public Inventory_Container {
 public:
  static void Describe(engine::Type<Inventory_HatContainer>& type);

  Inventory_HatContainer() : Inventory_Container(130) {}
  void Setup(const engine::AssetPtr<HatSO>& hat, bool ForceSetup);
};

class Inventory_ObjContainer : public Inventory_Container {
 public:
  static void Describe(engine::Type<Inventory_ObjContainer>& type);

  Inventory_ObjContainer() : Inventory_Container(-130) {}
  void Setup(const engine::AssetPtr<Inventory_Object>& item, int Count, bool ForceSetup);

  engine::Ref<engine::Image> countSprite;
  engine::Ref<engine::Text> countText;
  int CurrentCount = 0;
};

/// A plate of text that slides along x.
class Inventory_ObjDescription : public engine::Component {
 public:
  static void Describe(engine::Type<Inventory_ObjDescription>& type);

  void Setup(engine::Vec2 position, std::string text);
  void SetDesiredPosition(engine::Vec2 position);
  void SetText(std::string text);
  void Hide() { SetDesiredPosition(HidePosition); }

  engine::Ref<engine::Text> textContainer;
  engine::Vec2 CurrentPosition{-130, 30};
  engine::Vec2 DesiredPosition{-130, 30};
  engine::Vec2 HidePosition{-300, 30};

 private:
  void OnUpdate() override;
};

/// A badge with a hat on it, which hides once it has shrunk to nothing.
class Hat_Pastille : public engine::Component {
 public:
  static void Describe(engine::Type<Hat_Pastille>& type);

  void SetupPastille(engine::AssetPtr<HatSO> hat);
  void SetTargetPosition(engine::Vec2 position);
  void SetTargetScale(engine::Vec3 scale);

  engine::Ref<engine::MeshImage> meshRenderer;
  float scaleTolerance = 0.01f;
  float positionTolerance = 1;
  float scaleSpeed = 20;
  float positionSpeed = 15;
  engine::Vec2 targetPosition{0};
  engine::Vec3 targetScale{0};

 private:
  void OnUpdate() override;

  SlideTilt tilt_{0};
};
