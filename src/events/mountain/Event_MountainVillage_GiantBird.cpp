/*
 * Runs the quest of the two chicks, from the eggs breaking to the mother's reward. A first run
 * plays _Hatching and _MotherArrives before it begins the quest, while a run that finds the quest
 * rebuilds the nest instead. Both then go through _Search, which hides or settles the chicks and
 * completes a task for each one found, and _Reunion follows unless it was completed before. The
 * array chicks_ ties these steps together: _FindBird, started by talking to a chick, sets the
 * found flags that _Search is waiting on.
 */
#include "events/mountain/Event_MountainVillage_GiantBird.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "npcs/Bird.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "services/util/VisibilityDetector.h"
#include "world/breakables/BirdEgg.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

EventLines lines;
const dialogueSegment dial_FirstBird = lines.Add("giantBird_little1");
const dialogueSegment dial_SecondBird = lines.Add("giantBird_little2");
const dialogueSegment dial_momAngry = lines.Add("giantBird1");
const dialogueSegment dial_momReminder = lines.Add("giantBird_Reminder");
const dialogueSegment dial_momBack = lines.Add("giantBird_FoundAll");
const dialogueSegment dial_momDone = lines.Add("giantBird_Done");

constexpr float swoopDuration = 1;

// Serves birds in either state: one not yet switched on in this run, and one that is active but
// has flown out of sight.
void Place(Bird& bird, Ref<Transform> place) {
  bird.object().SetActive(true);
  bird.SetRenderersVisibility(true);  // One that flew off has hidden itself.
  bird.Teleport(place);
}

}  // namespace

void Event_MountainVillage_GiantBird::Describe(Type<Event_MountainVillage_GiantBird>& type) {
  type.Base<QuestEvent>()
      .Required("Mom", &Event_MountainVillage_GiantBird::Mom)
      .Required("LilBird1", &Event_MountainVillage_GiantBird::LilBird1)
      .Required("LilBird2", &Event_MountainVillage_GiantBird::LilBird2)
      .Required("Egg1", &Event_MountainVillage_GiantBird::Egg1)
      .Required("Egg2", &Event_MountainVillage_GiantBird::Egg2)
      .Required("Hide_FirstPos", &Event_MountainVillage_GiantBird::Hide_FirstPos)
      .Required("Hide_SecondPos", &Event_MountainVillage_GiantBird::Hide_SecondPos)
      .Required("Position_MomFlyStart", &Event_MountainVillage_GiantBird::Position_MomFlyStart)
      .Required("Position_MomNormalPos", &Event_MountainVillage_GiantBird::Position_MomNormalPos)
      .Required("Position_LilFound1", &Event_MountainVillage_GiantBird::Position_LilFound1)
      .Required("Position_LilFound2", &Event_MountainVillage_GiantBird::Position_LilFound2)
      .Required("Watermelon", &Event_MountainVillage_GiantBird::Watermelon)
      .Field("SFX_Rumble", &Event_MountainVillage_GiantBird::SFX_Rumble)
      .Field("Rumble_OnMotherComes", &Event_MountainVillage_GiantBird::Rumble_OnMotherComes);
}
ENGINE_COMPONENT(Event_MountainVillage_GiantBird);

void Event_MountainVillage_GiantBird::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Event_MountainVillage_GiantBird::EventsCoroutine() {
  // Copies the bird, egg and position fields as they stand now, so it has to run before the other
  // methods, which work from chicks_. The two chicks flee in opposite directions, -1 and 1.
  chicks_ = {{{LilBird1, Egg1, Hide_FirstPos, Position_LilFound1, -1, dial_FirstBird, "MOUNTAIN_FoundBird1"},
              {LilBird2, Egg2, Hide_SecondPos, Position_LilFound2, 1, dial_SecondBird, "MOUNTAIN_FoundBird2"}}};
  for (Chick& chick : chicks_) chick.found = DataManager::Get(chick.foundKey, false);
  Mom->MouthOpen = false;
  Mom->SetMouthAngle(false);

  if (FindQuest()) {
    RestoreNest();
  } else {
    co_await _Hatching();
    co_await _MotherArrives();
    // Begun only after both scenes, so a run broken off earlier has no quest to find next time.
    BeginQuest();
  }
  // Runs even for a finished quest, because it is also what puts the chicks in their places.
  co_await _Search();
  if (!Launched("GoBack").IsComplete()) co_await _Reunion();
  OfferLine(*Mom, dial_momDone);
}

// Places the mother only; the chicks follow in _Search. If the quest is already over, her reminder
// is replaced by the closing line at the end of EventsCoroutine.
void Event_MountainVillage_GiantBird::RestoreNest() {
  for (const Chick& chick : chicks_) chick.egg->object().SetActive(false);
  Place(*Mom, Position_MomNormalPos);
  OfferLine(*Mom, dial_momReminder);
}

Sequence Event_MountainVillage_GiantBird::_Hatching() {
  for (const Ref<Bird> bird : {Mom, LilBird1, LilBird2}) bird->object().SetActive(false);
  // A working copy, so that chicks can be struck off while chicks_ keeps both.
  std::vector<Chick> unhatched(chicks_.begin(), chicks_.end());
  // A test with a side effect: it releases the chick when its egg is broken. Returning true has
  // the chick erased from the list, so it is released only once.
  const auto hatches = [](const Chick& chick) {
    if (!chick.egg->isDestroyed) return false;
    chick.bird->bodyTransform->SetPosition2(chick.egg->transform().position2());
    chick.bird->object().SetActive(true);
    chick.bird->FlyAway(chick.fleesTo);
    return true;
  };
  // The erasing stands first in the condition because it must run at each check. When the first
  // egg breaks, one chick is erased and one is left, so the wait goes on; the second egg empties
  // the list and ends it.
  co_await WaitUntil([&] { return std::erase_if(unhatched, hatches) > 0 && unhatched.empty(); });
  bobo->BehaviorStart_StickTo();
  // The last chick only counts as seen once a frame has shown it.
  co_await NextFrame;
  co_await WaitWhile([this] { return LilBird1->vd->isVisible || LilBird2->vd->isVisible; });
}

Sequence Event_MountainVillage_GiantBird::_MotherArrives() {
  bobo->BehaviorStart_StickToWithOrientation(Mom->bodyTransform);
  bobo->LookIntenselyAt(Mom->Mouth_Down);
  co_await _Swoop();
  co_await NextFrame;
  Mom->SetWingAngle(false);
  co_await WaitSeconds(0.5f);
  co_await Say(Mom, dial_momAngry, bobo);
  bobo->LookStopIntense(Mom->Mouth_Down);
  bobo->PlayerInput();
  OfferLine(*Mom, dial_momReminder);
}

// The mother is moved to her starting point before she is switched on, so she does not appear
// anywhere else first. With the usual curves, halfway through (t = 0.5) she has covered 0.75 of
// the path while the rumble is still at 1 - 0.5⁴ = 0.9375 of its volume, so the sound fades mostly
// near the end.
Sequence Event_MountainVillage_GiantBird::_Swoop() {
  const Vec2 from = Position_MomFlyStart->position2(), to = Position_MomNormalPos->position2();
  Mom->bodyTransform->SetPosition2(from);
  Mom->object().SetActive(true);
  Mom->ManualFly(1, false);
  LevelSpecific::S->BoboCam->StartShake(1);
  const auto sound = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble, 1);
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(Rumble_OnMotherComes);
  co_await NextFrame;
  co_await OverSteps(swoopDuration, [&](float t) {
    Mom->bodyTransform->SetPosition(WithZ(Lerp(from, to, Ease::OutQuad(t))));
    if (sound) sound->SetMultiplier(1 - Ease::InQuart(t));
  });
  Mom->bodyTransform->SetPosition2(to);
  Mom->BehaviorStart_StickTo(direction::right);
  if (sound) sound->Stop();
  rumble->Stop();
  LevelSpecific::S->BoboCam->StopShake(false);
}

Sequence Event_MountainVillage_GiantBird::_Search() {
  for (size_t i = 0; i < chicks_.size(); ++i) {
    chicks_[i].bird->wander_canMove = chicks_[i].bird->canSleep = false;
    chicks_[i].found ? BringHome(chicks_[i]) : Hide(i);
  }
  int wanted = 0;
  // Tasks go by how many chicks are found, not by which. If the second chick is found first, the
  // count is 1 and FindBird1 completes; the other chick then brings it to 2 and completes
  // FindBird2. A task left open although its chick was stored as found completes at once.
  for (const char* taskName : {"FindBird1", "FindBird2"}) {
    ++wanted;
    if (Launched(taskName).IsComplete()) continue;
    co_await WaitUntil([&] { return std::ranges::count(chicks_, true, &Chick::found) >= wanted; });
    (*quest)[taskName].Complete();
  }
}

void Event_MountainVillage_GiantBird::Hide(size_t index) {
  Bird& bird = *chicks_[index].bird;
  Place(bird, chicks_[index].hidingPlace);
  bird.dialogueModule->customSequenceDial = [this, index](NPC*) { return _FindBird(index); };
  bird.actionModule->Enable();
  bird.SetCanTalk(true);
  bird.BehaviorStart_Wander();
}

// Also called from _FindBird, which the handler cleared here has started. That coroutine keeps its
// own copies of this and index, so it can go on without the handler; a coroutine lambda relying on
// its captures could not.
void Event_MountainVillage_GiantBird::BringHome(const Chick& chick) {
  Place(*chick.bird, chick.home);
  chick.bird->BehaviorStart_Wander();
  chick.bird->dialogueModule->customSequenceDial = nullptr;
  chick.bird->SetCanTalk(false);
}

Sequence Event_MountainVillage_GiantBird::_FindBird(size_t index) {
  Chick& chick = chicks_[index];
  bobo->BehaviorStart_StickToWithOrientation(chick.bird->Head);
  co_await Say(chick.bird, chick.line, bobo);
  // Choice 0 sends the chick home. After another answer the handler stays in place, so the chick
  // can be asked again.
  if (DialogueManager::S->LastChoice == 0) {
    chick.bird->FlyAway(-1);
    co_await WaitWhile([&] { return chick.bird->vd->isVisible; });
    BringHome(chick);
    // Set after the chick has been moved home, since this flag is what lets _Search go on to the
    // next task or to the reunion.
    chick.found = true;
    DataManager::Set(chick.foundKey, true);
  }
  bobo->PlayerInput();
}

// GoBack is completed after the watermelon has been added, so EventsCoroutine skips this method
// only when the reward has been given.
Sequence Event_MountainVillage_GiantBird::_Reunion() {
  OfferLine(*Mom, dial_momBack);
  co_await WaitUntil([this] { return Mom->hasAlreadyTalked; });
  OfferLine(*Mom, dial_momDone);
  co_await InventoryManager::S->_AddObjectWithAnimation(Watermelon, "giantBird_Watermelon");
  (*quest)["GoBack"].Complete();
  FinishQuest();
}
