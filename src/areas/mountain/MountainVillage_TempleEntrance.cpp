/*
 * Takes apples from the player one by one and opens the temple when enough have been given.
 * Activation starts _Offer, which for each apple runs the flight to its emblem and then the
 * lifting of its latches, and finally slides the door if the count is full. CurrentAppleCount ties
 * it together: it is both the progress that is stored and the index of the emblem and latches in
 * use. On start, Show rebuilds the same picture from the stored count without animation.
 */
#include "areas/mountain/MountainVillage_TempleEntrance.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "world/doors/Door.h"

using namespace engine;
using Entrance = MountainVillage_TempleEntrance;

namespace {

// Read in OnStart and written in _Offer; under another key, progress already stored would not be
// found.
constexpr char countKey[] = "MOUNTAIN_TempleApple";
constexpr float latchDuration = 1.25f, doorDuration = 3.5f;

Bobo& Player() { return *LevelSpecific::S->Bobo; }

/// Stone grinds for that long: the camera shakes and the controller rumbles.
Sequence _Grind(AssetPtr<RumbleAsset> asset, float duration, Callback<void(float)> move) {
  // The handle is kept across the wait because the rumble loops until it is stopped.
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(asset);
  LevelSpecific::S->BoboCam->StartShake(0.25f);
  co_await Over(duration, move);
  rumble->Stop();
  LevelSpecific::S->BoboCam->StopShake(false);
}

}  // namespace

void Entrance::AppendiceDual::Describe(Type<AppendiceDual>& type) {
  type.Required("LeftApp", &AppendiceDual::LeftApp)
      .Required("RightApp", &AppendiceDual::RightApp)
      .Field("minAngle", &AppendiceDual::minAngle)
      .Field("maxAngle", &AppendiceDual::maxAngle);
}

// Both latches take the same angle: with limits of 0 and 90, a lerp of 0.5 puts each at 45.
void Entrance::AppendiceDual::SetAngle(float lerp) const {
  for (const Ref<Transform> latch : {LeftApp, RightApp}) latch->SetLocalAngle(Lerp(minAngle, maxAngle, lerp));
}

void Entrance::Describe(Type<Entrance>& type) {
  type.Required("Apple", &Entrance::Apple)
      .Field("NeededApple", &Entrance::NeededApple)
      .Required("am", &Entrance::am)
      .Required("templeDoor", &Entrance::templeDoor)
      .Required("SlideDoorTransform", &Entrance::SlideDoorTransform)
      .Required("DoorDefaultPos", &Entrance::DoorDefaultPos)
      .Required("DoorHidePos", &Entrance::DoorHidePos)
      .Required("ApplesRenderer", &Entrance::ApplesRenderer)
      .Required("FullMat", &Entrance::FullMat)
      .Required("EmptyMat", &Entrance::EmptyMat)
      .Required("FakeAppleTransform", &Entrance::FakeAppleTransform)
      .Required("ApplePath_Start", &Entrance::ApplePath_Start)
      .Required("ApplePath_End", &Entrance::ApplePath_End)
      .Required("ApplePath_Duration", &Entrance::ApplePath_Duration)
      .Required("Appendices", &Entrance::Appendices)
      .Required("LookTarget_Appendices", &Entrance::LookTarget_Appendices)
      .Required("DoorParticles", &Entrance::DoorParticles)
      .Required("RoofParticles", &Entrance::RoofParticles)
      .Field("SFX_Apple1", &Entrance::SFX_Apple1)
      .Field("SFX_Apple2", &Entrance::SFX_Apple2)
      .Field("SFX_Apple3", &Entrance::SFX_Apple3)
      .Field("rumble_app", &Entrance::rumble_app)
      .Field("rumble_doorOpen", &Entrance::rumble_doorOpen);
}
ENGINE_COMPONENT(Entrance);

void Entrance::Validate(Problems& problems) const {
  // _FlyApple and _LiftLatches index these lists with counts up to NeededApple - 1, so neither may
  // be shorter. Extra entries are allowed.
  if (std::ssize(ApplesRenderer) < NeededApple || std::ssize(Appendices) < NeededApple) {
    problems.Add("each of the {} apples needs an emblem and a pair of latches", NeededApple);
  }
}

void Entrance::OnStart() {
  // Keeps a stored count usable as an index when NeededApple has changed: 7 stored with 5 needed
  // becomes 5, and the temple starts open. With nothing stored it is 0.
  CurrentAppleCount = std::clamp(DataManager::Get(countKey, 0), 0, NeededApple);
  CurrentAppleCount == NeededApple ? InstantSetupOpen() : Show(CurrentAppleCount, false);
  am->Event_Activation.Add(this, &Entrance::AddApple);
}

void Entrance::InstantSetupOpen() {
  am->Disable();
  // The largest int fills every emblem and lifts every latch, including any beyond NeededApple.
  Show(std::numeric_limits<int>::max(), true);
}

void Entrance::Show(int apples, bool open) {
  open ? templeDoor->actionModule->Enable() : templeDoor->actionModule->Disable();
  SlideDoorTransform->SetPosition((open ? DoorHidePos : DoorDefaultPos)->position());
  // With 2 apples, the emblems at 0 and 1 are full and the rest empty; the latches below follow
  // the same rule.
  for (int i = 0; i < std::ssize(ApplesRenderer); ++i) ApplesRenderer[i]->material = i < apples ? FullMat : EmptyMat;
  for (int i = 0; i < std::ssize(Appendices); ++i) Appendices[i].SetAngle(i < apples ? 1 : 0);
}

bool Entrance::PlayerHasApple() const { return InventoryManager::S->Object_CheckForTypePossession(Apple, 1); }

void Entrance::AddApple(NPC* /*npc*/, int /*param*/) {
  if (PlayerHasApple()) StartSequence(_Offer());
}

Sequence Entrance::_Offer() {
  // Takes control from the player for the whole offering; PlayerInput at the end gives it back.
  Player().BehaviorStart_StickTo();
  // Takes as many as are carried, but no more than are needed: with 5 needed, 3 given and 4
  // carried, two are used and two kept. Possession is checked anew each round because _FlyApple
  // removes one.
  while (CurrentAppleCount < NeededApple && PlayerHasApple()) {
    co_await _FlyApple();
    co_await _LiftLatches();
    // Raised only after both animations, which use the old value as the index of the apple being
    // placed.
    ++CurrentAppleCount;
    co_await Yields::WaitForASemiSec;
  }
  if (CurrentAppleCount == NeededApple) co_await _OpenDoor();
  // The count must be stored before Save, so that the save includes it.
  DataManager::Set(countKey, CurrentAppleCount);
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true);
  Player().PlayerInput();
}

Sequence Entrance::_FlyApple() {
  const AssetPtr<SFX_Object> chimes[]{SFX_Apple1, SFX_Apple2, SFX_Apple3};
  // There are three chimes, so from the fourth apple on the flight starts without one.
  if (CurrentAppleCount < std::ssize(chimes)) GameManager::SoundSystem->PlayW_SFX(chimes[CurrentAppleCount]);
  InventoryManager::S->Object_Remove(Apple);
  FakeAppleTransform->SetPosition(ApplePath_Start->position());
  Player().LookIntenselyAt(FakeAppleTransform);
  ScreenEffects::S->LaunchPuffParticle(ApplePath_Start->position());
  co_await Yields::WaitForASemiSec;
  co_await Over(ApplePath_Duration, [this](float t) {
    // The quartic easing starts slowly and ends fast: halfway through the time, the apple has
    // covered only a sixteenth of the path.
    FakeAppleTransform->SetPosition(Lerp(ApplePath_Start->position(), ApplePath_End->position(), Ease::InQuart(t)));
  });
  // The emblem fills only now, as the flying apple reaches the end of its path.
  ApplesRenderer[CurrentAppleCount]->material = FullMat;
  Player().LookStopIntense(FakeAppleTransform);
  co_await Yields::WaitForASec;
}

Sequence Entrance::_LiftLatches() {
  Player().LookIntenselyAt(LookTarget_Appendices);
  co_await _Grind(rumble_app, latchDuration, [this](float t) { Appendices[CurrentAppleCount].SetAngle(t); });
  Player().LookStopIntense(LookTarget_Appendices);
}

Sequence Entrance::_OpenDoor() {
  // The count is full, so no further offering may start.
  am->Disable();
  co_await Yields::WaitForASec;
  Player().LookIntenselyAt(templeDoor->doorTransform);
  RoofParticles->Play();
  DoorParticles->Play();
  Player().BehaviorStart_StickTo(direction::left);
  Player().Jump(2);
  Player().Act(expressionEnum::surprised, 0.25f);
  // The slide ends at DoorHidePos, where Show also puts an open door, so a later load matches what
  // was seen here.
  co_await _Grind(rumble_doorOpen, doorDuration, [this](float t) {
    SlideDoorTransform->SetPosition(Lerp(DoorDefaultPos->position(), DoorHidePos->position(), t));
  });
  RoofParticles->Stop();
  DoorParticles->Stop();
  Player().LookStopIntense(templeDoor->doorTransform);
  // The door can be used only once it has slid away; Show had switched its action off at the
  // start.
  templeDoor->actionModule->Enable();
}
