/*
 * Holds the state, door references and scales of a wardrobe whose Open and Close both go through
 * Send.
 */
#pragma once

#include "engine/scene/Component.h"

class ActionModule;
class NPC;

/// A pair of doors that the action button opens and shuts.
class Wardrobe : public engine::Component {
 public:
  enum class WardrobeState { CLOSED, OPEN };

  static void Describe(engine::Type<Wardrobe>& type);

  void OnActivation(NPC* npc, int param);
  void Open() { Send(WardrobeState::OPEN); }
  void Close() { Send(WardrobeState::CLOSED); }

  WardrobeState CurrentState = WardrobeState::CLOSED;
  engine::Ref<engine::Transform> LeftDoor, RightDoor;
  engine::Ref<ActionModule> am;
  float DoorsDuration = 0.5f;
  // The doors' local scales.
  engine::Vec3 LeftOpen{0.2f, 1, 1}, RightOpen{-0.2f, 1, 1};
  // The right door's x scale is negative in both poses, so it mirrors the left one.
  engine::Vec3 LeftClosed{1, 1, 1}, RightClosed{-1, 1, 1};

 private:
  // Starts with the swing already over, so the first update puts the doors straight into
  // CurrentState.
  void OnCreate() override { CurrentTime = DoorsDuration; }
  void OnStart() override;
  void OnUpdate() override;
  void Send(WardrobeState state);

  float CurrentTime = 0;
};
