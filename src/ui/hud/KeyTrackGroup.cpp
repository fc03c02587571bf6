/*
 * Hands out the prompts in TrackCaps in list order, with a prompt's own BoboTarget as the mark
 * that it is taken.
 */
#include "ui/hud/KeyTrackGroup.h"

#include "characters/Bobo.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "ui/hud/NewUIKeyAction.h"

using namespace engine;

void KeyTrackGroup::Describe(Type<KeyTrackGroup>& type) {
  type.Order(Tier::Managers).Required("TrackCaps", &KeyTrackGroup::TrackCaps);
}
ENGINE_COMPONENT(KeyTrackGroup);

NewUIKeyAction* KeyTrackGroup::GetFirstTrackCapsAvailable() const {
  const auto free = std::ranges::find_if(TrackCaps, [](Ref<NewUIKeyAction> prompt) { return !prompt->BoboTarget; });
  return free == TrackCaps.end() ? nullptr : free->get();
}

NewUIKeyAction* KeyTrackGroup::GetFirstCapsAvailable(Bobo* player) const {
  NewUIKeyAction* prompt = GetFirstTrackCapsAvailable();
  // Setting the target is the reservation: the next search skips this prompt for as long as
  // BoboTarget is set.
  if (prompt) prompt->BoboTarget = player;
  return prompt;
}
