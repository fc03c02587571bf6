/*
 * Keeps the table through which an `EntityId` finds its entity. The constructor claims a slot and
 * the destructor clears it for reuse, while a fresh serial keeps old ids from matching the slot's
 * next owner.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constinit std::vector<detail::EntitySlot> slots;
constinit std::vector<uint32_t> freeSlots;
uint32_t lastSerial = 0;

}  // namespace

std::vector<detail::EntitySlot>& detail::entitySlots = slots;

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    slots.emplace_back();
  }
  // Incremented first, because serial 0 means nobody.
  entityId_ = {++lastSerial, freeSlots.back()};
  freeSlots.pop_back();
  slots[entityId_.slot] = {this, entityId_.serial};
}

Entity::~Entity() {
  slots[entityId_.slot] = {};
  freeSlots.push_back(entityId_.slot);
}

void detail::ThrowBadRef(EntityId id) {
  throw GameError(id.serial == 0 ? "a link that is unset was used" : "a link into an unloaded scene was used");
}

// Call it only while an exception is being handled: the bare `throw` would otherwise terminate the
// program.
void detail::ReportCaught(EntityId where) {
  const Entity* entity = where.Find();
  const std::string place = entity ? entity->DebugName() + ": " : "";
  try {
    throw;
  } catch (const BrokenContent&) {
    throw;
  } catch (const std::exception& error) {
    Log::Write(Log::Level::Fault, place + error.what());
  } catch (...) {
    Log::Write(Log::Level::Fault, place + "unknown exception");
  }
}

}  // namespace engine
