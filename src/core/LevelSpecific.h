#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayMode.h"
#include "core/persistence/SavingParameters.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace Bobolulu::SplitCamera {
class SplitCamera;
}

class ActionDetector;
class BackgroundMusicSO;
class Bobo;
class BoboCamera;
class CamBounds;
class dialogueSO;
class Hook;
class House;
class KickModule;
class SceneSO;
class SpecialPlatform;
class TeleportAtStart;
class TransitionFX;
class Villager;
class WorldBounds;
class ZiplinePoint;

/// The scene's registry: its players, cameras, sheets and the tables that its objects fill. It also starts the scene:
/// sound, the player's place, the save on arrival and the opening transition.
class LevelSpecific : public engine::Component {
 public:
  static inline engine::Ref<LevelSpecific> S;
  static void Describe(engine::Type<LevelSpecific>& type);

  /// While false, only what always allows interaction is targeted, and kicked villagers stay calm.
  bool AllowInteraction() const { return _AllowInteraction; }
  void SetAllowInteraction(bool allow) { _AllowInteraction = allow; }

  bool IsBoboInHouse() const;
  /// True for a player's body collider, whose body then becomes `lastAskedBobo`. Lulu only counts in co-op.
  bool IsBobo(engine::Ref<engine::Collider> collido);
  /// The same test, which leaves `lastAskedBobo` alone.
  bool IsBobo(engine::Ref<engine::Collider> collido, engine::Ref<::Bobo>& body) const;
  engine::Vec2 GetSavePosition() const;
  /// Has the first player, who has just been placed there, be inside the house.
  void ArriveInHouse(House& house);

  void ExecuteDialogueAction(std::string_view ID);
  /// The first action of a name stays.
  void AddDialogueAction(std::string ID, engine::Callback<void()> thing);
  void AddDialOccurrence(const std::string& segmentName) { ++dicoDialDone[segmentName]; }
  int GetDialOccurrenceCount(std::string_view segmentName) const;
  bool HasDialogueOccurred(std::string_view segmentName) const { return dicoDialDone.contains(segmentName); }

  void StopWorldMusic(float duration);
  void ResumeWorldMusic(float duration);

  bool GetVillager(engine::Ref<engine::Collider> bodyCollider, engine::Ref<Villager>& npc) const;
  void RegisterZipline(engine::Ref<ZiplinePoint> zipPoint);
  engine::Ref<ZiplinePoint> FindClosestZipline(engine::Vec2 position) const;
  bool IsActionDetector(engine::Ref<engine::Collider> collido, engine::Ref<ActionDetector>& npcOutput) const;
  void RegisterSpecialPlatform(SpecialPlatform* platform);
  void UnregisterSpecialPlatform(SpecialPlatform* platform);
  /// A player's body reports the ground under it; each platform checks whether the collider is its own.
  void EnterSpecialPlatform(::Bobo* npc, engine::Ref<engine::Collider> collider);
  void ExitSpecialPlatform(::Bobo* npc, engine::Ref<engine::Collider> collider);

  /// For content to call once a frame: returns to the title after `restartTime` without a button press.
  void AutoRestartLoop();
  void QuitUpdate();

  engine::AssetPtr<SceneSO> SceneAsset;  ///< The scene's own, unless content names another.
  PlayMode SceneType = PlayMode::SINGLE;
  engine::Ref<::Bobo> Bobo;
  engine::Ref<BoboCamera> BoboCam;
  engine::Ref<::Bobo> Lulu;
  engine::Ref<BoboCamera> LuluCam;
  engine::Ref<Bobolulu::SplitCamera::SplitCamera> splitCam;
  engine::AssetPtr<dialogueSO> SceneDialogues, LocationDialogues;
  engine::Ref<TeleportAtStart> teleportModule;
  engine::Ref<WorldBounds> worldBounds;
  engine::Ref<CamBounds> camBoundsOnStart;
  SavingParameters Save_OnStart, Save_OnEnd, Save_AtRuntime;
  engine::Ref<TransitionFX> DefaultTransitionType;
  bool TransitionOnStart = true;
  engine::Signal<> Event_OnTransitionEnd;
  engine::AssetPtr<BackgroundMusicSO> bgMusic;
  bool backgroundMusicPlayOnStart = true;
  float restartTime = 180;
  /// Where the pause menu offers to leave for, such as back to the room that a toy's own scene was played from.
  engine::AssetPtr<SceneSO> leaveFromPause;

  /// Raised in one-player scenes once the player stands in place, just before the save on arrival.
  engine::Signal<::Bobo*> onPlayerPlaced;
  engine::Signal<::Bobo*, engine::Ref<engine::Collider>> OnEnterSP, OnExitSP;
  float timeOnStart = 0;
  engine::Ref<::Bobo> lastAskedBobo;
  std::map<engine::Ref<engine::Body>, engine::Ref<KickModule>> kmInScene;
  std::map<engine::Ref<engine::Collider>, engine::Ref<Hook>> hookInScene;
  std::map<engine::Ref<engine::Collider>, engine::Ref<ActionDetector>> actionDetectorInScene;
  std::map<int, engine::Ref<House>> housesInScene;
  std::vector<engine::Ref<Villager>> VillagersInScene;
  std::vector<engine::Ref<ZiplinePoint>> ziplinesInScene;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnStart() override;
  void StartSound() const;
  /// Returns the effect that opens the scene.
  engine::Ref<TransitionFX> PlacePlayer();
  void PlacePlayerFromSave();
  void OnTransitionEnd();

  bool _AllowInteraction = true;
  std::map<std::string, int, std::less<>> dicoDialDone;
  std::map<std::string, engine::Callback<void()>, std::less<>> dialogueActions;
  float lastInputTime = 0;
  bool goingToTitleScreen = false;
};
