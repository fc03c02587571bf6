#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Bobo;

/// Tells when a player steps onto a collider, or off it. Bodies hover, so no contact would say so.
class SpecialPlatform : public engine::Component {
 public:
  static void Describe(engine::Type<SpecialPlatform>& type);

  bool hasNPCOnIt() const { return onIt > 0; }
  void CheckEnter(Bobo* bobo, engine::Ref<engine::Collider> collider);
  void CheckExit(Bobo* bobo, engine::Ref<engine::Collider> collider);
  /// It hears nothing from then on.
  void Unregister();

  engine::Ref<engine::Collider> collido;
  bool OneTimeOnly = false;  ///< After the first step it only counts.
  engine::Signal<Bobo*> ActivationEvent, DeactivationEvent;
  bool alreadyActivated = false;
  int onIt = 0;

 private:
  void OnStart() override;
  void OnDestroy() override { Unregister(); }
  bool isSpent() const { return OneTimeOnly && alreadyActivated; }
};
