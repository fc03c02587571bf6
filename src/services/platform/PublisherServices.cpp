/*
 * Answers advertising requests by logging them, and keeps a table of message handlers by event id.
 * A message passed to Deliver runs the handler registered for its id, with the id as its argument.
 */
#include "services/platform/PublisherServices.h"

namespace {

void Decline(std::string_view what) { engine::Log::Info("No advertising service to show {}", what); }

}  // namespace

ENGINE_SYSTEM(PublisherServices);

void PublisherServices::ShowFirstInterstitial() const { Decline("the first interstitial"); }

void PublisherServices::ShowSecondInterstitial() const { Decline("the second interstitial"); }

void PublisherServices::ShowTreasureBox() const { Decline("the treasure box"); }

void PublisherServices::ShowRewarded(const std::string& callbackObject, const std::string& callbackMethod,
                                     const std::string& param) const {
  Decline(fmt::format("a rewarded advertisement for {}.{}({})", callbackObject, callbackMethod, param));
}

void PublisherServices::ShowRewardedVideo(const std::string& eventId) const {
  Decline("a rewarded video for " + eventId);
}

// An id that is already taken keeps its first handler and gives false; unregister it first to
// replace it.
bool PublisherServices::Register(const std::string& eventId, MessageHandler handler) {
  return handlers_.emplace(eventId, std::move(handler)).second;
}

// False means that the id had no handler.
bool PublisherServices::Unregister(const std::string& eventId) { return handlers_.erase(eventId) > 0; }

void PublisherServices::Deliver(const std::string& eventId) const {
  // A message whose id nobody registered is dropped silently.
  if (const auto found = handlers_.find(eventId); found != handlers_.end()) found->second(eventId);
}
