/*
 * Starts a scene and then serves as the place where its objects find each other. `OnCreate`
 * publishes `S`, mutes the sound and sets the mode; `OnStart` fades the sound in, places the
 * player, saves and opens the transition, whose end raises `Event_OnTransitionEnd`. How the player
 * is placed depends on flags in `GameManager` that outlive the previous scene and are cleared once
 * used. The remaining methods mostly fill or search the tables and signals through which
 * villagers, ziplines, platforms and dialogue actions are reached.
 */
#include "core/LevelSpecific.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_Multiplayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/camera/SplitCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TeleportAtStart.h"
#include "core/Tiers.h"
#include "core/TransitionFX.h"
#include "core/TransitionModule.h"
#include "core/persistence/Settings.h"
#include "core/persistence/SlotManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSO.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/VeskHelpers.h"
#include "services/util/WorldBounds.h"
#include "world/House.h"
#include "world/platforms/SpecialPlatform.h"
#include "world/vehicles/Zipline.h"

using namespace engine;

void LevelSpecific::Describe(Type<LevelSpecific>& type) {
  // Creation and start have separate tiers: the first decides when `S` appears, the second when
  // the player is placed, and by then houses must be in `housesInScene` for a save inside one to
  // work.
  type.Order(Tier::SceneStart)
      .CreationOrder(Tier::SceneRegistry)
      .Field("SceneAsset", &LevelSpecific::SceneAsset)
      .Field("SceneType", &LevelSpecific::SceneType)
      .Field("Bobo", &LevelSpecific::Bobo)
      .Field("BoboCam", &LevelSpecific::BoboCam)
      .Field("Lulu", &LevelSpecific::Lulu)
      .Field("LuluCam", &LevelSpecific::LuluCam)
      .Field("splitCam", &LevelSpecific::splitCam)
      .Field("SceneDialogues", &LevelSpecific::SceneDialogues)
      .Field("LocationDialogues", &LevelSpecific::LocationDialogues)
      .Field("teleportModule", &LevelSpecific::teleportModule)
      .Field("worldBounds", &LevelSpecific::worldBounds)
      .Field("camBoundsOnStart", &LevelSpecific::camBoundsOnStart)
      .Field("Save_OnStart", &LevelSpecific::Save_OnStart)
      .Field("Save_OnEnd", &LevelSpecific::Save_OnEnd)
      .Field("Save_AtRuntime", &LevelSpecific::Save_AtRuntime)
      .Field("DefaultTransitionType", &LevelSpecific::DefaultTransitionType)
      .Field("TransitionOnStart", &LevelSpecific::TransitionOnStart)
      .Field("Event_OnTransitionEnd", &LevelSpecific::Event_OnTransitionEnd)
      .Field("bgMusic", &LevelSpecific::bgMusic)
      .Field("backgroundMusicPlayOnStart", &LevelSpecific::backgroundMusicPlayOnStart)
      .Field("AllowInteraction", &LevelSpecific::_AllowInteraction)
      .Field("restartTime", &LevelSpecific::restartTime)
      .Field("leaveFromPause", &LevelSpecific::leaveFromPause)
      .Action("SetAllowInteraction", &LevelSpecific::SetAllowInteraction)
      .Action("StopWorldMusic", &LevelSpecific::StopWorldMusic)
      .Action("ResumeWorldMusic", &LevelSpecific::ResumeWorldMusic)
      .Action("AutoRestartLoop", &LevelSpecific::AutoRestartLoop)
      .Action("QuitUpdate", &LevelSpecific::QuitUpdate);
}
ENGINE_COMPONENT(LevelSpecific);

// `OnCreate` dereferences these without a check of its own, so a new dependency there belongs here
// too. Scenes of type OTHER may go without players.
void LevelSpecific::Validate(Problems& problems) const {
  if (SceneType != PlayMode::OTHER && !(Bobo && BoboCam)) problems.Add("a playable scene needs Bobo and BoboCam");
  if (SceneType == PlayMode::COOP && !(Lulu && splitCam)) problems.Add("a co-op scene needs Lulu and splitCam");
}

void LevelSpecific::OnCreate() {
  S = this;
  Random().Seed(VeskHelpers::GetRandomID());
  Log::Info("SCENE START: {} at {}\n", GameManager::CurrentSceneName(), Time::now());
  if (!SceneAsset) SceneAsset = LoadAsset<SceneSO>(object().scene().name());
  if (SceneType != PlayMode::OTHER) Bobo->PersonnalCamera = BoboCam;
  if (SceneType == PlayMode::COOP) Lulu->PersonnalCamera = splitCam->BoboCamera2;
  // Silent at once; `StartSound` brings the main volume back to 1 over its fade.
  GameManager::SoundSystem->SetMainVolume(0, 0);
  GameManager::SoundSystem->SetMusicPitch(1);
  GameManager::SwitchGamemode(SceneType);
  // The flag survives a scene change, so a scene left during a pause would hand it on, and
  // `SetTimeScale` would then no longer reach the engine's clock.
  GameManager::isPausing = false;
  if (!Window::Get().verticalSync()) Window::Get().targetFrameRate = 60;
}

void LevelSpecific::OnStart() {
  GameManager::OpenedMenu = 0;
  timeOnStart = Time::now();
  StartSound();
  Ref<TransitionFX> opening = DefaultTransitionType;
  if (SceneType == PlayMode::SINGLE) {
    opening = PlacePlayer();
    onPlayerPlaced.Raise(Bobo.get());
    SlotManager::S->Save(Save_OnStart);
  }
  // When this is skipped, `OnTransitionEnd` isn't called from here either, so neither the play
  // mode nor the event follows.
  if (TransitionOnStart && TransitionModule::S->shouldBeClosedOnStart) {
    TransitionModule::S->Open(1, opening, [this] { OnTransitionEnd(); });
  }
  // `PlacePlayer` reads both flags, so they can't be cleared earlier. Co-op scenes never call it,
  // and this is where their flags are dropped.
  GameManager::ComingFromTitleScreen = false;
  GameManager::teleportedByFrog = false;
}

void LevelSpecific::StartSound() const {
  constexpr float fade = 1.5f;
  SoundSystem& sound = *GameManager::SoundSystem;
  sound.SetMainVolume(1, fade);
  sound.WorldMusic->SetAsset(bgMusic, backgroundMusicPlayOnStart);
  sound.SetMusic_FullVolume(Settings::S().Volume_Music, fade);
  sound.SetSFXVolume(Settings::S().Volume_SFX, fade);
  // This is the level that `StopWorldMusic` lowers to 0, so a scene that stopped its music doesn't
  // leave the next one silent. The player's own setting goes in separately, through
  // `SetMusic_FullVolume`.
  sound.SetMusicVolume(1, fade);
  sound.SetMusic_WorldVolume(1, fade);
}

// The first case that applies wins: arriving from the title uses the save even if there is a
// `teleportModule`. That module picks its own opening effect, the others keep the default. The
// starting bounds are used when the camera has none yet.
Ref<TransitionFX> LevelSpecific::PlacePlayer() {
  if (GameManager::ComingFromTitleScreen) {
    PlacePlayerFromSave();
  } else if (teleportModule) {
    return teleportModule->Teleport(GameManager::LastRuntimePlayedScene, GameManager::teleportedByFrog);
  } else if (!BoboCam->GetCurrentCamBounds() && camBoundsOnStart) {
    BoboCam->InstantBounds(camBoundsOnStart.get());
  }
  return DefaultTransitionType;
}

void LevelSpecific::PlacePlayerFromSave() {
  const Slot& slot = GameManager::CurrentSlot();
  Bobo->Teleport(slot.BoboPosition, true, false);
  BoboCam->InstantMove(slot.BoboPosition, true);
  // An ID of zero or less, or one that isn't registered, leaves the player outside at the saved
  // position. The house comes after the move so that its camera bounds have the last word.
  const auto house = housesInScene.find(slot.HouseID);
  if (slot.HouseID > 0 && house != housesInScene.end()) ArriveInHouse(*house->second);
  GameManager::ComingFromTitleScreen = false;
}

void LevelSpecific::ArriveInHouse(House& house) {
  BoboCam->useWorldBounds = false;
  // Set before `OnEnter`, so that whatever it runs already finds `IsBoboInHouse` true.
  Bobo->CurrentHouse = &house;
  house.OnEnter(Bobo.get());
  if (house.camBounds) BoboCam->InstantBounds(house.camBounds.get());
}

void LevelSpecific::OnTransitionEnd() {
  PlayerManager::S->SetPlayMode(SceneType);
  Event_OnTransitionEnd.Raise();
}

bool LevelSpecific::IsBoboInHouse() const { return Bobo && Bobo->CurrentHouse; }

// A failed test keeps the previous `lastAskedBobo`, so that field tells something about this
// collider only after a true result.
bool LevelSpecific::IsBobo(Ref<Collider> collido) {
  Ref<::Bobo> body;
  if (!IsBobo(collido, body)) return false;
  lastAskedBobo = body;
  return true;
}

bool LevelSpecific::IsBobo(Ref<Collider> collido, Ref<::Bobo>& body) const {
  // Emptied first, so that `body` is null whenever the result is false.
  body = nullptr;
  if (Bobo && collido == Bobo->bodyCollider) body = Bobo;
  if (SceneType == PlayMode::COOP && collido == Lulu->bodyCollider) body = Lulu;
  return static_cast<bool>(body);
}

Vec2 LevelSpecific::GetSavePosition() const { return Bobo->bodyTransform->position2(); }

void LevelSpecific::ExecuteDialogueAction(std::string_view ID) {
  const auto action = dialogueActions.find(ID);
  if (action == dialogueActions.end()) return Log::Info("No dialogueAction with the name <b>{}</b>!", ID);
  action->second();
}

void LevelSpecific::AddDialogueAction(std::string ID, Callback<void()> thing) {
  // `try_emplace` gets a copy of the ID, which keeps the name intact for the message below.
  if (dialogueActions.try_emplace(ID, std::move(thing)).second) return;
  Log::Info("<b>LEVELSPECIFIC: DIALOGUE ACTIONS </b>- Already a function with the ID {}", ID);
}

int LevelSpecific::GetDialOccurrenceCount(std::string_view segmentName) const {
  // Looked up without `[]`, which would insert a count of 0 and make `HasDialogueOccurred` true
  // for a segment that never played.
  const auto count = dicoDialDone.find(segmentName);
  return count == dicoDialDone.end() ? 0 : count->second;
}

void LevelSpecific::StopWorldMusic(float duration) { GameManager::SoundSystem->SetMusicVolume(0, duration); }

void LevelSpecific::ResumeWorldMusic(float duration) { GameManager::SoundSystem->SetMusicVolume(1, duration); }

bool LevelSpecific::GetVillager(Ref<Collider> bodyCollider, Ref<Villager>& npc) const {
  // Empty references in the list are skipped, so a villager that is gone does no harm to the
  // search.
  const auto found = std::ranges::find_if(
      VillagersInScene, [&](Ref<Villager> villager) { return villager && villager->bodyCollider == bodyCollider; });
  npc = found == VillagersInScene.end() ? nullptr : *found;
  return found != VillagersInScene.end();
}

void LevelSpecific::RegisterZipline(Ref<ZiplinePoint> zipPoint) {
  if (std::ranges::find(ziplinesInScene, zipPoint) == ziplinesInScene.end()) ziplinesInScene.push_back(zipPoint);
}

// Squared lengths give the same order without a root: points 3 and 4 units away compare as 9 and
// 16. On a tie the one registered first wins, and an empty list gives null.
Ref<ZiplinePoint> LevelSpecific::FindClosestZipline(Vec2 position) const {
  const auto closest = std::ranges::min_element(ziplinesInScene, {}, [&](Ref<ZiplinePoint> point) {
    return SqrLength(point->actionModule->transform().position2() - position);
  });
  return closest == ziplinesInScene.end() ? nullptr : *closest;
}

bool LevelSpecific::IsActionDetector(Ref<Collider> collido, Ref<ActionDetector>& npcOutput) const {
  const auto detector = actionDetectorInScene.find(collido);
  // Written in both cases, so no earlier value lingers in the output. An entry whose reference is
  // empty counts as not found.
  npcOutput = detector == actionDetectorInScene.end() ? nullptr : detector->second;
  return static_cast<bool>(npcOutput);
}

// The platform's address is the key by which `UnregisterSpecialPlatform` finds both listeners
// again, so the same pointer has to be passed there.
void LevelSpecific::RegisterSpecialPlatform(SpecialPlatform* platform) {
  OnEnterSP.Add(platform, &SpecialPlatform::CheckEnter);
  OnExitSP.Add(platform, &SpecialPlatform::CheckExit);
}

void LevelSpecific::UnregisterSpecialPlatform(SpecialPlatform* platform) {
  OnEnterSP.RemoveAll(platform);
  OnExitSP.RemoveAll(platform);
}

void LevelSpecific::EnterSpecialPlatform(::Bobo* npc, Ref<Collider> collider) {
  if (collider) OnEnterSP.Raise(npc, collider);
}

void LevelSpecific::ExitSpecialPlatform(::Bobo* npc, Ref<Collider> collider) {
  if (collider) OnExitSP.Raise(npc, collider);
}

void LevelSpecific::AutoRestartLoop() {
  if (goingToTitleScreen) return;
  if (GameManager::players(0).GetAnyButtonDown() || GameManager::players(1).GetAnyButtonDown()) {
    // With a `restartTime` of 180 and a last press at 100, the change is requested once the clock
    // passes 280.
    lastInputTime = Time::now();
  } else if (lastInputTime < Time::now() - restartTime) {
    // The flag takes the result of the request, so after a false one the next call tries again,
    // and after a true one the calls do nothing.
    goingToTitleScreen = TransitionModule::S->SceneTransition_Smooth(SceneSO::titleName, false);
  }
}

// Sees just the press of the current frame, so content has to call it each frame or it misses
// some.
void LevelSpecific::QuitUpdate() {
  if (GameManager::players(0).GetButtonDown(InputWorld::Quit)) Engine::current().Quit();
}
