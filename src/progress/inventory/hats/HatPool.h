#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "progress/inventory/hats/HatScript.h"

class HatSO;
class SFX_Object;

/// Keeps one hidden object for each hat, and moves the one that is worn onto the player.
class HatPool : public engine::Component {
 public:
  struct HatElement {
    static void Describe(engine::Type<HatElement>& type);

    engine::AssetPtr<HatSO> hatAsset;
    engine::Ref<engine::Object> hatObject;
    engine::Ref<HatScript> hatObject_script;  ///< The one on the object, if there is one.
  };

  static void Describe(engine::Type<HatPool>& type);

  /// Anything that isn't a hat of the pool takes the worn one off.
  void PutHat(const engine::AssetPtr<HatSO>& asset, Bobo* bobo, bool withAnimation);
  void RemoveHat(Bobo* bobo);
  /// An index into `hats`, or -1.
  int GetHatObject(const engine::AssetPtr<HatSO>& asset) const;
  bool CheckCurrentHat(const engine::AssetPtr<HatSO>& hatToCheck) const;
  /// False unless the worn hat has a power.
  bool LaunchHatAction(NPC* npc, engine::Ref<engine::Transform> target, HatScript::ActionEnd Callback);

  std::vector<HatElement> hats;
  engine::AssetPtr<SFX_Object> SFX_PutOnHat;
  int CurrentHat = -1;  ///< An index into `hats`.

 private:
  void OnCreate() override;
  void NoteWorn(int index, Bobo& bobo);
  void PlaySoundOn(const Bobo& bobo) const;
};
