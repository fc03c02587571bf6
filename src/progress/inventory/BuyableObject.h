#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/Inventory_Object.h"

class ActionModule;
class NPC;

/// An object or a hat that a merchant sells. It is sold out for as long as the player owns it.
class BuyableObject : public engine::Component {
 public:
  enum class BuyType { OBJECT, HAT };

  static void Describe(engine::Type<BuyableObject>& type);

  int GetPrice() const { return buyType == BuyType::HAT ? hat->Price : obj->Price; }
  void Buy(NPC* buyer, int /*param*/) { StartSequence(_Buy(buyer)); }

  bool hasBeenBought = false;
  BuyType buyType = BuyType::OBJECT;
  engine::AssetPtr<Inventory_Object> obj;
  std::string worldName;
  engine::AssetPtr<HatSO> hat;
  dialogueSegment dial_Buy;  ///< Its first answer buys.
  dialogueSegment dial_NoMoney, dial_Success;
  std::vector<engine::Ref<engine::Object>> goToDeactivate;  ///< Once it is sold.
  engine::Ref<engine::Transform> particlePosition;
  engine::Ref<ActionModule> am;
  engine::Ref<NPC> Merchant;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  bool IsOwned() const;
  void SellOut();
  engine::Sequence _Buy(engine::Ref<NPC> buyer);
  engine::Sequence _Sell();
};
