/*
 * Moves a pickup's mesh up and down, and wraps a card's sequence in taking and returning the
 * player's controls.
 */
#include "progress/inventory/Pickup.h"

#include "characters/Bobo.h"

using namespace engine;

void Pickup::Hover(Transform& holder, float speed, float depth) {
  // The sine plus 1, halved, runs from 0 to 1; a depth of 0.5 thus gives offsets from 0 to -0.5.
  holder.SetLocalPosition(-up * depth * (std::sin(Time::now() * speed) + 1) / 2.f);
}

Sequence Pickup::_HoldFor(Ref<Bobo> bobo, Sequence card) {
  bobo->BehaviorStart_StickTo();
  co_await NextFrame;
  co_await card;
  co_await NextFrame;
  bobo->PlayerInput();
}
