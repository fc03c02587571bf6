/*
 * Holds the values that PersistentStateOf captures from an object and applies to it, after a cast
 * to engine::Component that throws if the object is no component.
 */
#pragma once

#include "core/persistence/PersistenceVectors.h"
#include "core/persistence/PersistentState.h"

/// The world pose of a saved component's object.
class PersistentTransform : public PersistentStateOf<engine::Component> {
 public:
  static void Describe(engine::Type<PersistentTransform>& type);

  Persistence::Vector3 Position{0};
  Persistence::Vector3 Rotation{0};

 private:
  void Capture(const engine::Component& obj) override;
  void Apply(engine::Component& obj) const override;
};
