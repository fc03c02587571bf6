/*
 * Links actions in the game to messages from the platform by means of event ids. Registering
 * stores a record and gives PublisherServices a handler that runs the record's action when its id
 * arrives. The map mirrors those registrations, so that disabling the component can withdraw them.
 */
#include "services/platform/AdEventManager.h"

#include <random>

#include "engine/content/Type.h"
#include "services/platform/PublisherServices.h"

using namespace engine;

namespace AdEvent {
namespace {

constexpr char rewardEventId[] = "2512572153284";

Ref<AdEventManager> instance;

/// Not from the game's generator, whose sequence play depends on.
std::string FreshGuid() {
  std::random_device random;
  // The fixed 4 and 8 mark a version 4 UUID, which is a random one; only the x places are filled
  // in.
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
  }
  return guid;
}

void Report(std::string_view color, const std::string& eventId, std::string_view verb, bool succeeded) {
  Log::Info("<color={}>event:{} {} {}</color>", color, eventId, verb,
            succeeded ? "<color=green>success</color>" : "<color=red>failure</color>");
}

}  // namespace

ENGINE_COMPONENT(AdEventManager);

AdEventManager& AdEventManager::Instance() {
  if (!instance) {
    Object& holder = Object::Create("AdEventManager");
    holder.KeepAcrossScenes();
    instance = &holder.Add<AdEventManager>();
  }
  return *instance;
}

EventRecord AdEventManager::AcquireEvent(Callback<void()> action) {
  const EventRecord record{FreshGuid(), std::move(action)};
  Register(record);
  return record;
}

void AdEventManager::Register(const EventRecord& record) {
  // PublisherServices keeps the first handler for an id and refuses a second, so an earlier one
  // must go before the new one can take its place.
  ReleaseEvent(record);
  events[record.EventId] = record;
  // The handler holds its own copy of the record, so it doesn't depend on the map entry.
  const auto onMessage = [record](const std::string& eventId) {
    if (eventId == record.EventId && record.Action) record.Action();
  };
  Report("cyan", record.EventId, "register", PublisherServices::Get().Register(record.EventId, onMessage));
}

// Takes the id by value: OnDisabled passes the key of the very entry erased here, and the id is
// still needed afterwards. An unknown id is ignored.
void AdEventManager::ReleaseEvent(std::string eventId) {
  if (events.erase(eventId) > 0) Report("magenta", eventId, "unregister", PublisherServices::Get().Unregister(eventId));
}

void AdEventManager::PostReward(Callback<void()> action) {
  // Without an action, no video is requested and an earlier registration stays in place.
  if (!action) return;
  Register({rewardEventId, std::move(action)});
  PublisherServices::Get().ShowRewardedVideo(rewardEventId);
}

// Takes the first entry afresh each time, because each release erases from the map and would
// invalidate an iterator to that entry.
void AdEventManager::OnDisabled() {
  while (!events.empty()) ReleaseEvent(events.begin()->first);
}

}  // namespace AdEvent
