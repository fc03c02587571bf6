#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace AdEvent {

class CmdException : public engine::GameError {
 public:
  explicit CmdException(const std::string& message = "") : GameError(message) {}
};

/// Something to do when the platform sends a message with this id.
struct EventRecord {
  std::string EventId;
  engine::Callback<void()> Action;
};

/// Keeps the game's registrations with the platform's message channel, for as long as it is enabled.
class AdEventManager : public engine::Component {
 public:
  /// Made on first use, and kept across scenes.
  static AdEventManager& Instance();

  /// Registers the action under a fresh id.
  EventRecord AcquireEvent(engine::Callback<void()> action);
  void ReleaseEvent(const EventRecord& record) { ReleaseEvent(record.EventId); }
  void ReleaseEvent(std::string eventId);
  /// Asks for a rewarded video whose completion runs `action`, in place of any earlier one's.
  void PostReward(engine::Callback<void()> action);

 private:
  void OnCreate() override { transform().SetSiblingIndex(0); }
  void OnDisabled() override;
  void Register(const EventRecord& record);

  std::map<std::string, EventRecord> events;
};

}  // namespace AdEvent
