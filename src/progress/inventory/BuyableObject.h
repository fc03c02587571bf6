#pragma once

#include "engine/scene/Component.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/Inventory_Object.h"

/// An object or a hat for sale.
class BuyableObject : public engine::Component {
 public:
  enum class BuyType { OBJECT, HAT };

  int GetPrice() const { return buyType == BuyType::HAT ? hat->Price : obj->Price; }

  BuyType buyType = BuyType::OBJECT;
  engine::AssetPtr<Inventory_Object> obj;
  engine::AssetPtr<HatSO> hat;
};
