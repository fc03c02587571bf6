#pragma once

#include <string>

#include "core/persistence/PersistenceVectors.h"
#include "core/persistence/PersistentState.h"
#include "engine/content/Asset.h"

namespace engine {
class MeshRenderer;
}

class Bobo;
class Inventory_Object;
class ObjectCatch;

class PersistentObjectCatch : public PersistentStateOf<ObjectCatch> {
 public:
  static void Describe(engine::Type<PersistentObjectCatch>& type);

  /// Brings back a pickup that was left lying, and that the scene doesn't have.
  IPersistentObject* New() const override;
  std::string ToString() const override;

  std::string ObjectName;
  int UniqueObjectID = 0;
  Persistence::Vector3 Position{0};
  bool Collected = false;

 private:
  void Capture(const ObjectCatch& pickup) override;
  void Apply(ObjectCatch& pickup) const override;
};

/// An object that hovers in the world until a player touches it. It stays gone; its name must be unique in the scene.
class ObjectCatch : public PersistentComponent<PersistentObjectCatch> {
 public:
  static void Describe(engine::Type<ObjectCatch>& type);

  /// Builds the mesh and the trigger of a pickup that is made at run time.
  void Setup(const std::string& Name, const engine::AssetPtr<Inventory_Object>& io);
  const std::string& worldName() const { return object().name(); }

  engine::AssetPtr<Inventory_Object> obj;
  engine::Ref<engine::Transform> objTransform;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> rendo;  ///< Shows the object's mesh, unless it has one of its own.
  bool ToRemove = false;                    ///< Touching it takes a unit away.
  bool shouldHover = true;
  float hoverSpeed = 3;
  float hoverOffset = 0.5f;
  bool Collected = false;
  engine::Signal<> Listener;  ///< Once the player has the controls back.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _CatchObject(engine::Ref<Bobo> bobo);
};
