// The card that shows something new.

#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/input/InputWorld.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "ui/text/AutoText_UI.h"
#include "ui/text/TextFX_Wave.h"

using namespace engine;

namespace {

// Only the first player's buttons count, and any one of the five is enough.
bool IsDismissed() {
  using enum InputWorld;
  return std::ranges::any_of(std::array{Jump, Action, Dialogue, Roll, Pause},
                             [](InputWorld button) { return GameManager::players(0).GetButtonDown(button); });
}

}  // namespace

// The callback holds copies of the asset and the world name, because it runs only after the card's
// waits, when this call has long returned.
Sequence InventoryManager::_AddObjectWithAnimation(ObjectPtr ObjectToAdd, std::string WorldName, bool hasBeenBought) {
  return _ShowCard(ObjectToAdd, ObjectToAdd->Name_Singular, hasBeenBought,
                   [this, ObjectToAdd, WorldName] { Object_Add(ObjectToAdd, WorldName); });
}

Sequence InventoryManager::_AddHatWithAnimation(HatPtr ObjectToAdd, bool hasBeenBought) {
  return _ShowCard(ObjectToAdd, ObjectToAdd->nameID, hasBeenBought, [this, ObjectToAdd] { Hat_Add(ObjectToAdd); });
}

// Storing is left to a callback so that objects and hats can share one card. It runs after the
// dismissal, so a sequence that ends early adds nothing to the inventory.
Sequence InventoryManager::_ShowCard(AssetPtr<InventoryItem> item, std::string nameID, bool bought,
                                     Callback<void()> store) {
  isAddingObject = true;
  InventoryItem::Show(item.get(), *Anim_meshRenderer);
  Anim_AutoText->SetTextID(nameID);
  // While this count is above 0, OpenOnRequest won't open the window and ObjectCatch ignores
  // touches. It has to be paired with the decrement after the card has shrunk.
  ++GameManager::OpenedMenu;
  Anim_TextFX->SetEnabled(true);
  GameManager::SoundSystem->PlayUI_SFX(bought ? SFX_OnGetSomething_FromShop : SFX_OnGetSomething_Normal);
  co_await Over(1, [this](float t) { Anim_Wrapper->SetLocalScale(Vec3(Ease::OutQuart(t))); });

  if (item->SFX_OnGet) {
    Anim_AudioSource->AS->clip = item->SFX_OnGet;
    Anim_AudioSource->InstantStart();
  }
  // Buttons are looked at only after this wait, so a press made while the card is still growing
  // doesn't dismiss it.
  co_await Yields::WaitForASec;
  co_await WaitUntil(IsDismissed);
  store();

  // The shrinking starts slowly: halfway through, the cube of 0.5 is 0.125 and the card is still
  // at 0.875 of its size.
  co_await Over(0.5f, [this](float t) { Anim_Wrapper->SetLocalScale(Vec3(1 - Ease::InCubic(t))); });
  Anim_TextFX->SetEnabled(false);
  --GameManager::OpenedMenu;
  co_await NextFrame;
  isAddingObject = false;
}
