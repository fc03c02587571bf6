#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class HatSO;
class Inventory_Object;

/// What the player owns.
class InventoryManager : public engine::Component {
 public:
  static inline engine::Ref<InventoryManager> S;

  /// That hat is being worn.
  bool CheckCurrentHat(const engine::AssetPtr<HatSO>& hatToCheck) const;
  bool Object_CheckForTypePossession(const engine::AssetPtr<Inventory_Object>& ObjectToCheck, int Count) const;
};
