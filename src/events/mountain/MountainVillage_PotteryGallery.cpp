/*
 * Lets the player smash pots while a slime's lines and mood follow the running count. OnStart
 * reads from the save whether this was done before and listens to the pots; the coroutine then
 * goes through rising thresholds of destroyedCount. The gallery can be played again, but the
 * achievement and the saved flag are set only the first time.
 */
#include "events/mountain/MountainVillage_PotteryGallery.h"

#include "areas/mountain/MountainVillage_Pottery.h"
#include "areas/mountain/MountainVillage_Slime.h"
#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/face/Expression.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/platform/AchievementManager.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

EventLines lines;
const dialogueSegment dial_potteryStart = lines.Add("potteryStart");
const dialogueSegment dial_potteryAgain = lines.Add("pottery_again");
const dialogueSegment dial_potteryReminder = lines.Add("potteryReminder");
const dialogueSegment dial_potteryAcc1 = lines.Add("potteryAcc1");
const dialogueSegment dial_potteryAcc2 = lines.Add("potteryAcc2");
const dialogueSegment dial_potteryAcc3 = lines.Add("potteryAcc3");
const dialogueSegment dial_potteryAcc4 = lines.Add("potteryAcc4");

// Used for both reading and writing the flag. With another string, a flag saved earlier would no
// longer be found.
constexpr auto hasBrokenAll = "destroyedPotteries";

}  // namespace

void MountainVillage_PotteryGallery::Describe(Type<MountainVillage_PotteryGallery>& type) {
  type.Base<SideEvent>()
      .Required("slime", &MountainVillage_PotteryGallery::slime)
      .Required("trigger_insideHouse", &MountainVillage_PotteryGallery::trigger_insideHouse)
      .Required("potteries", &MountainVillage_PotteryGallery::potteries)
      .Required("object_trophy", &MountainVillage_PotteryGallery::object_trophy);
}
ENGINE_COMPONENT(MountainVillage_PotteryGallery);

void MountainVillage_PotteryGallery::Validate(Problems& problems) const { lines.Validate(object(), problems); }

void MountainVillage_PotteryGallery::OnStart() {
  SideEvent::OnStart();
  hasDestroyedPotteries = DataManager::Get(hasBrokenAll, false);
  if (hasDestroyedPotteries) object_trophy->SetActive(true);
  for (const Ref<MountainVillage_Pottery> pot : potteries) {
    pot->Event_OnPotteryDestroyed.Add(this, &MountainVillage_PotteryGallery::OnPotteryDestroyed);
  }
}

Sequence MountainVillage_PotteryGallery::EventsCoroutine() {
  co_await trigger_insideHouse->WaitUntilInside(Ref<NPC>(bobo));
  co_await InPlayersHands(Ref<NPC>(bobo));
  co_await slime->_WaitForDialogue(hasDestroyedPotteries ? dial_potteryAgain : dial_potteryStart, bobo.get(),
                                   DialMove::None);
  // The numbers are running totals. Zero is met from the start, so the reminder is on offer right
  // after the greeting; the ending needs destroyedCount to reach 6.
  co_await _AfterBreaking(0, dial_potteryReminder);
  co_await _AfterBreaking(1, dial_potteryAcc1);
  co_await _AfterBreaking(2, dial_potteryAcc2);
  slime->Act(expressionEnum::none);
  co_await _AfterBreaking(4, dial_potteryAcc3);
  slime->Act(expressionEnum::sad);
  co_await _AfterBreaking(6, dial_potteryAcc4);
  slime->Act(expressionEnum::sad);
  // Holds the value read in OnStart, so a repeat visit stops here with the trophy already showing.
  if (hasDestroyedPotteries) co_return;
  Bobolulu::Achievements::AchievementManager::S->PotteriesBroken(true);
  DataManager::Set(hasBrokenAll, true);
  object_trophy->SetActive(true);
}

// Only offers the line, without waiting for it to be heard. With three pots already broken, the
// waits for 1 and 2 pass straight away and the later line replaces the earlier one.
Sequence MountainVillage_PotteryGallery::_AfterBreaking(int count, dialogueSegment line) {
  co_await WaitUntil([&] { return destroyedCount >= count; });
  slime->SetDialogues({{line}});
  slime->SetCanTalk(true);
}
