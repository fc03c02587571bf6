#pragma once

#include <string>

#include "progress/inventory/InventoryItem.h"

/// A hat or a mask that the player can own and wear.
class HatSO : public InventoryItem {
 public:
  static void Describe(engine::Type<HatSO>& type);

  std::string nameID;  ///< A text id.
  bool isAMask = false;
  bool hideEyes = false;
};
