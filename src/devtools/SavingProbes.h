#pragma once

#include <vector>

#include "core/persistence/PersistenceVectors.h"
#include "core/persistence/PersistentState.h"
#include "core/persistence/PersistentTransform.h"

/// Registers components that don't do so themselves with the scene's saved objects.
class SerializationTest : public engine::Component {
 public:
  static void Describe(engine::Type<SerializationTest>& type);

  std::vector<engine::Ref<IPersistentObject>> objects;

 private:
  void OnCreate() override;
};

/// Saved by its pose.
class ObjectTest : public PersistentComponent<PersistentTransform> {};

/// Saved by its fields, all but `e`.
class ObjectTestProperty : public PersistentComponent<> {
 public:
  static void Describe(engine::Type<ObjectTestProperty>& type);

  int a = 0;
  float b = 0;
  bool d = false;
  engine::Color e;
};

/// A state of one's own making: just the place in the world.
class ObjecTestState : public PersistentStateOf<engine::Component> {
 public:
  static void Describe(engine::Type<ObjecTestState>& type);

  Persistence::Vector3 Position{0};

 private:
  void Capture(const engine::Component& obj) override { Position = obj.transform().position(); }
  void Apply(engine::Component& obj) const override { obj.transform().SetPosition(Position); }
};
