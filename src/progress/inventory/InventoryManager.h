#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/persistence/PersistentBlock.h"
#include "engine/content/Asset.h"

namespace engine {
class MeshImage;
}

class AutoText_UI;
class Bobo;
class CoinsManager;
class HatPool;
class HatsDatabase;
class HatSO;
class Inventory_GiveObject;
class Inventory_Object;
class InventoryDatabase;
class InventoryItem;
class ObjectCatch;
class SFX_Object;
class SimpleAudioSource;
class TextFX_Wave;
class UI_InventoryCompartment;
class UI_InventoryWindow;

/// What the player owns. It also shows the card for something new (InventoryManagerCard.cpp) and runs the window in
/// which things are chosen (InventoryManagerWindow.cpp).
class InventoryManager : public PersistentComponent<> {
 public:
  using ObjectPtr = engine::AssetPtr<Inventory_Object>;
  using HatPtr = engine::AssetPtr<HatSO>;
  enum class InventoryType { HATS, OBJECTS };

  /// The units of one kind of object, each known by its world name: the place in the game that it came from.
  struct ObjectInInventory {
    static void Describe(engine::Type<ObjectInInventory>& type);

    void Add(std::string worldName) { Count.push_back(std::move(worldName)); }
    /// Takes off the unit that came last.
    std::string Remove();
    std::string ToString() const;

    int ID = 0;
    std::vector<std::string> Count;
  };

  static inline engine::Ref<InventoryManager> S;
  static void Describe(engine::Type<InventoryManager>& type);

  /// The coins load and save themselves along with these.
  void Load() { Block.Load(); }
  void Save() { Block.Save(); }
  void Delete();
  void MakeDictionaries();

  /// Shows the card, and stores the unit when the player dismisses it.
  engine::Sequence _AddObjectWithAnimation(ObjectPtr ObjectToAdd, std::string WorldName, bool hasBeenBought = false);
  void Object_Add(const ObjectPtr& ObjectToAdd, const std::string& WorldName, bool SetupComp = true);
  /// Returns the unit's world name, or a sentence that says there was none.
  std::string Object_Remove(const ObjectPtr& ObjectToRemove);
  bool Object_CheckForTypePossession(const ObjectPtr& ObjectToCheck, int Count = 1) const;
  bool Object_AlreadyInInventory(const ObjectPtr& objType, const std::string& worldName) const;
  /// Of the stack at that position. Null past the last, and for an id that the database doesn't know.
  ObjectPtr GetObjectAsset(int index) const;

  engine::Sequence _AddHatWithAnimation(HatPtr ObjectToAdd, bool hasBeenBought = false);
  void Hat_Add(const HatPtr& ObjectToAdd, bool SetupComp = true);
  bool Hat_AlreadyInInventory(const HatPtr& hatToCheck) const;
  /// That hat is being worn.
  bool CheckCurrentHat(const HatPtr& hatToCheck) const;
  void PutHatOnLoading(Bobo* bobo);
  /// Likewise, and null at position 0, which stands for no hat.
  HatPtr GetHatAsset(int index) const;

  void Launch(InventoryType InvType);
  /// Uses what is highlighted.
  void Close();
  void OnClose();
  void SetSelected(int index);
  void SwitchInventoryType(int direction);
  /// These two take -1, 0 or 1, and return 1 when the highlight moved.
  int ProcessHorizontal(int val);
  int ProcessVertical(int val);
  void Setup_ObjComp();
  void Setup_HatsComp();
  void SetupAllCompartments();

  engine::AssetPtr<InventoryDatabase> ObjectsDatabase;
  engine::AssetPtr<::HatsDatabase> HatsDatabase;
  HatPtr NullHat;
  engine::Ref<HatPool> hatPool;
  engine::Ref<CoinsManager> Coins;
  engine::Ref<Inventory_GiveObject> GiveObject;

  PersistentBlock Block;
  std::vector<ObjectInInventory> ObjectInventory;
  std::vector<int> HatInventory{-1};
  std::map<int, ObjectPtr> ObjectDico;
  std::map<int, HatPtr> HatDico;
  std::map<std::string, engine::Ref<ObjectCatch>> ObjectsInScene;

  // The card.
  engine::Ref<engine::Transform> Anim_Wrapper;
  engine::Ref<engine::MeshImage> Anim_meshRenderer;
  engine::Ref<TextFX_Wave> Anim_TextFX;
  engine::Ref<AutoText_UI> Anim_AutoText;
  engine::Ref<SimpleAudioSource> Anim_AudioSource;
  engine::AssetPtr<SFX_Object> SFX_OnGetSomething_Normal, SFX_OnGetSomething_FromShop;
  bool isAddingObject = false;

  // The window.
  engine::Ref<UI_InventoryWindow> inventoryWindow;
  engine::AssetPtr<SFX_Object> SFX_OnSelection;
  int ColCount = 4;
  int RowCount = 3;
  float inputDelay_duration = 0.3f;
  float axisSensitivity = 0.3f;
  bool CanSwitchType = true;
  bool ForceOpen = false;  ///< Stays open without a held button.
  bool isOpen = false;
  InventoryType CurrentInventory = InventoryType::HATS;
  int CurrentSelectionIndex = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { isOpen ? Browse() : OpenOnRequest(); }
  void OpenOnRequest();
  void Browse();
  const ObjectInInventory* FindStack(const ObjectPtr& kind) const;
  HatPtr HatAt(int index) const;
  engine::Sequence _ShowCard(engine::AssetPtr<InventoryItem> item, std::string nameID, bool bought,
                             engine::Callback<void()> store);

  float inputDelay_nextAvailable = 0;
  engine::Vec2i CurrentCoordinates{0};  ///< Column and row; row 0 is the top one.
  engine::Ref<UI_InventoryCompartment> CurrentCompartmentSelected;
};
