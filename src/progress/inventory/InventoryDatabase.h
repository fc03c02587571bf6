#pragma once

#include <vector>

#include "engine/content/Asset.h"

class HatSO;
class Inventory_Object;

/// Every object that a save can name.
class InventoryDatabase : public engine::Asset {
 public:
  static void Describe(engine::Type<InventoryDatabase>& type);
  void OnLoaded(engine::Problems& problems) override;

  std::vector<engine::AssetPtr<Inventory_Object>> Objects;
};

/// Every hat that a save can name.
class HatsDatabase : public engine::Asset {
 public:
  static void Describe(engine::Type<HatsDatabase>& type);
  void OnLoaded(engine::Problems& problems) override;

  std::vector<engine::AssetPtr<HatSO>> hats;
};
