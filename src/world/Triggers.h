#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class Bobo;

/// Tells when a collider on one of some layers comes into its trigger, stays or leaves.
class ActionTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<ActionTrigger>& type);

  engine::LayerMask acceptedLayers;
  engine::Signal<> onEnter, onStay, onExit;

 private:
  void OnTriggerEnter(engine::Collider& other) override { Relay(other, onEnter); }
  void OnTriggerStay(engine::Collider& other) override { Relay(other, onStay); }
  void OnTriggerExit(engine::Collider& other) override { Relay(other, onExit); }
  void Relay(const engine::Collider& other, engine::Signal<>& signal) const;
};

/// Tells, and logs, when a player comes into its trigger or leaves.
class PlayerZoneEvents : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerZoneEvents>& type);

  engine::Signal<> OnZoneEnter, OnZoneExit;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

/// Tells when a player bumps into its object.
class CollisionWithBobo : public engine::Component {
 public:
  static void Describe(engine::Type<CollisionWithBobo>& type);

  engine::Signal<Bobo*> OnBumpEvent;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
};
