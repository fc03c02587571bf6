#pragma once

#include "core/persistence/PersistentBlock.h"

/// The block of one scene's saved objects, which register when they are created.
class ObjectManager : public engine::Component {
 public:
  static inline engine::Ref<ObjectManager> S;
  static void Describe(engine::Type<ObjectManager>& type);

  void Register(IPersistentObject* obj) { Block.Register(obj); }
  bool Save() const { return Block.Save(); }
  bool Load() { return Block.Load(); }
  void Debug_Print() const { Block.Debug_Print(); }

  PersistentBlock Block;

 private:
  void OnCreate() override;
};
