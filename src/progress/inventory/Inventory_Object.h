#pragma once

#include <string>

#include "progress/inventory/InventoryItem.h"

/// A kind of object that the player can own.
class Inventory_Object : public InventoryItem {
 public:
  static void Describe(engine::Type<Inventory_Object>& type);

  std::string Name_Singular, Name_Plural;  ///< Text ids.
};
