/*
 * Runs one merchant's sale. An item the player already owns is cleared away at the start;
 * otherwise activating it starts a sequence that holds the buyer, asks the question, checks the
 * credit and gives the matching answer. Ownership is read from the inventory, not from a flag of
 * its own.
 */
#include "progress/inventory/BuyableObject.h"

#include "characters/NPC.h"
#include "characters/interaction/ActionModule.h"
#include "engine/content/Type.h"
#include "geometry/ScreenEffects.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/InventoryManager.h"

void BuyableObject::Describe(engine::Type<BuyableObject>& type) {
  type.Field("buyType", &BuyableObject::buyType)
      .Field("obj", &BuyableObject::obj)
      .Field("worldName", &BuyableObject::worldName)
      .Field("hat", &BuyableObject::hat)
      .Required("dial_Buy", &BuyableObject::dial_Buy)
      .Required("dial_NoMoney", &BuyableObject::dial_NoMoney)
      .Required("dial_Success", &BuyableObject::dial_Success)
      .Field("goToDeactivate", &BuyableObject::goToDeactivate)
      .Required("particlePosition", &BuyableObject::particlePosition)
      .Required("am", &BuyableObject::am)
      .Required("Merchant", &BuyableObject::Merchant);
}
ENGINE_COMPONENT(BuyableObject);

// Whether 'hat' or 'obj' is needed depends on buyType, so Describe can't require either. GetPrice
// reads through the chosen one without a check.
void BuyableObject::Validate(engine::Problems& problems) const {
  if (buyType == BuyType::HAT ? !hat : !obj) problems.Add("there is nothing to sell: name its 'hat' or 'obj'");
  for (const dialogueSegment* line : {&dial_Buy, &dial_NoMoney, &dial_Success}) line->Validate(object(), problems);
}

void BuyableObject::OnStart() {
  if (IsOwned()) return SellOut();
  am->Event_Activation.Add(this, &BuyableObject::Buy);
}

// An object is matched by kind and worldName together, so owning another of its kind under a
// different name leaves this one on sale.
bool BuyableObject::IsOwned() const {
  const InventoryManager& inventory = *InventoryManager::S;
  return buyType == BuyType::HAT ? inventory.Hat_AlreadyInInventory(hat)
                                 : inventory.Object_AlreadyInInventory(obj, worldName);
}

void BuyableObject::SellOut() {
  am->Disable();
  hasBeenBought = true;
  for (const auto& display : goToDeactivate) display->SetActive(false);
}

engine::Sequence BuyableObject::_Buy(engine::Ref<NPC> buyer) {
  buyer->BehaviorStart_StickTo(direction::none);
  co_await Merchant->_WaitForDialogue(dial_Buy, buyer.get(), DialMove::None);
  if (DialogueManager::S->LastChoice == 0) {
    // Settled before the sale because _Sell lowers the credit: with 12 coins and a price of 10, a
    // later test would compare 2 with 10 and pick dial_NoMoney.
    const bool affordable = CoinsManager::S->CurrentCredit >= GetPrice();
    if (affordable) co_await _Sell();
    co_await Merchant->_WaitForDialogue(affordable ? dial_Success : dial_NoMoney, buyer.get(), DialMove::None);
  }
  // Reached whatever the answer was, since the buyer has been held since the first line.
  buyer->PlayerInput();
}

// A plain function, not a coroutine: the puff, the clearing and the payment happen at the call,
// and the caller then awaits the inventory's animation.
engine::Sequence BuyableObject::_Sell() {
  ScreenEffects::S->LaunchSmallPuff(particlePosition->position());
  SellOut();
  CoinsManager::S->RemoveCredit(GetPrice());
  if (buyType == BuyType::HAT) return InventoryManager::S->_AddHatWithAnimation(hat, true);
  return InventoryManager::S->_AddObjectWithAnimation(obj, worldName, true);
}
