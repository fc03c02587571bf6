/*
 * Lets a watered flower raise a giant plant once, and shows the plant already grown on later runs.
 * EventsCoroutine picks one of three cases: too early in the story, already grown, or still to
 * grow. The last one waits for the flower to open, plays _NoticeTheFlower and _Grow, then stores
 * the hasGrown flag and saves. ShowGrownPlant is the common end of the two cases with a plant.
 */
#include "events/mountain/Event_MountainVillage_GardenHouse.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "events/Beats.h"
#include "npcs/Villager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "world/platforms/WateredFlowers.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

EventLines lines;
const dialogueSegment dial_normal = lines.Add("plantHouse1");
const dialogueSegment dial_question = lines.Add("plantHouse2");
const dialogueSegment dial_nice = lines.Add("plantHouse3");
const dialogueSegment dial_done = lines.Add("plantHouse4");

// Key of the stored flag. Changing the string would make a plant that was already raised count as
// not grown, since the read falls back to false.
constexpr auto hasGrown = "MOUNTAIN_GiantPlant";

constexpr float growthDuration = 5;

}  // namespace

void Event_MountainVillage_GardenHouse::Describe(Type<Event_MountainVillage_GardenHouse>& type) {
  type.Base<SideEvent>()
      .Required("villager", &Event_MountainVillage_GardenHouse::villager)
      .Required("flower", &Event_MountainVillage_GardenHouse::flower)
      .Required("wrapper_giantPlant", &Event_MountainVillage_GardenHouse::wrapper_giantPlant)
      .Required("rb_giantPlant", &Event_MountainVillage_GardenHouse::rb_giantPlant)
      .Required("pos_giantPlant_hidden", &Event_MountainVillage_GardenHouse::pos_giantPlant_hidden)
      .Required("pos_giantPlant_show", &Event_MountainVillage_GardenHouse::pos_giantPlant_show)
      .Required("as_rumble", &Event_MountainVillage_GardenHouse::as_rumble)
      .Field("SFX_PlantGrow", &Event_MountainVillage_GardenHouse::SFX_PlantGrow)
      .Field("rumble_grow", &Event_MountainVillage_GardenHouse::rumble_grow);
}
ENGINE_COMPONENT(Event_MountainVillage_GardenHouse);

void Event_MountainVillage_GardenHouse::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Event_MountainVillage_GardenHouse::EventsCoroutine() {
  // The event ends here instead of waiting for the story, so the watering can only begin in a
  // later run of this coroutine.
  if (MainStory_Manager::S->CurrentSegment() < Story::backToMountain) co_return OfferLine(*villager, dial_normal);
  if (DataManager::Get(hasGrown, false)) {
    flower->am->Disable();
    rb_giantPlant->SetPosition(pos_giantPlant_show->position2());
    co_return ShowGrownPlant();
  }

  OfferLine(*villager, dial_question);
  co_await WaitUntil([this] { return flower->isOpen; });
  co_await _NoticeTheFlower();
  co_await _Grow();
  co_await Say(villager, dial_nice, bobo);
  bobo->LookStopIntense();
  villager->LookStopIntense();
  // Set only once the plant is up, so a run broken off during the growth leaves no flag behind,
  // and set before Save so that the flag is there when the save is made.
  DataManager::Set(hasGrown, true);
  ShowGrownPlant();
  villager->BehaviorStart_Wander();
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true);
  bobo->PlayerInput();
}

// Leaves Bobo and the villager fixed on the bloom. The caller has to release both, which it does
// after the plant has grown and the villager has spoken.
Sequence Event_MountainVillage_GardenHouse::_NoticeTheFlower() {
  const Ref<Transform> bloom = flower->autoJuicer->animatedTransform;
  bobo->BehaviorStart_StickToWithOrientation(bloom);
  bobo->LookIntenselyAt(bloom);
  co_await WaitSeconds(1);
  bobo->Act(expressionEnum::surprised, 0.5f);
  bobo->Jump(1.5f);
  villager->LookIntenselyAt(bloom);
  villager->BehaviorStart_StickToWithOrientation(bloom);
}

Sequence Event_MountainVillage_GardenHouse::_Grow() {
  as_rumble->Play(3);
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_grow);
  GameManager::SoundSystem->PlayW_SFX(SFX_PlantGrow, 1);
  LevelSpecific::S->BoboCam->StartShake(2);
  co_await WaitSeconds(1);
  const Vec2 from = pos_giantPlant_hidden->position2(), to = pos_giantPlant_show->position2();
  // The easing makes the plant start and stop gently: with the usual in-out cubic, t = 0.25 gives
  // 4 × 0.25³ = 0.0625, about 6% of the way, and t = 0.5 gives half.
  co_await OverSteps(growthDuration, [&](float t) { rb_giantPlant->SetPosition(Lerp(from, to, Ease::InOutCubic(t))); });
  as_rumble->Stop(1);
  rumble->Stop();
  // Ends exactly on the shown position, the same one a later run uses when it restores the plant.
  rb_giantPlant->SetPosition(to);
  LevelSpecific::S->BoboCam->StopShake(false);
  co_await WaitSeconds(1);
}

// Does not move the plant: rb_giantPlant must already stand at pos_giantPlant_show.
void Event_MountainVillage_GardenHouse::ShowGrownPlant() {
  wrapper_giantPlant->SetActive(true);
  OfferLine(*villager, dial_done);
}
