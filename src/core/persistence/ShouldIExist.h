/*
 * Pairs a component with its saved state, each holding its own copy of one flag.
 */
#pragma once

#include "core/persistence/PersistentState.h"

// Declared ahead because the two classes name each other in their base classes.
class ShouldIExist;

class PersistentExistence : public PersistentStateOf<ShouldIExist> {
 public:
  static void Describe(engine::Type<PersistentExistence>& type);

  bool IDoExist = true;

 private:
  void Capture(const ShouldIExist& obj) override;
  void Apply(ShouldIExist& obj) const override;
};

/// An object that the save may switch off when its scene starts.
class ShouldIExist : public PersistentComponent<PersistentExistence> {
 public:
  static void Describe(engine::Type<ShouldIExist>& type);
  // Doesn't switch the object, which waits until a state is applied.
  void SetExists(bool exists) { IDoExist = exists; }

  bool IDoExist = true;

 private:
  void OnCreate() override;
};
