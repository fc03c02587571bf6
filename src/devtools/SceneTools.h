#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class PhysicsMaterial;
}  // namespace engine

class staticDialSO;

// Aids for trying things out in a workshop scene. The actions are for binding to a switch or a signal.

/// Shows a notification when a player walks in.
class NotificationTest : public engine::Component {
 public:
  static void Describe(engine::Type<NotificationTest>& type);

  std::string textID;
  engine::AssetPtr<staticDialSO> sheet;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// A slow sequence with a progress and a status to watch.
class InspectorButtonsTest : public engine::Component {
 public:
  static void Describe(engine::Type<InspectorButtonsTest>& type);

  void Generate() { StartSequence(_Generate()); }
  void ClearWorld() { progress = 0; }

  float progress = -1;
  std::string status;

 private:
  engine::Sequence _Generate();
};

/// Gives every villager the same drag, surface and jump.
class SetVillagersDrag : public engine::Component {
 public:
  static void Describe(engine::Type<SetVillagersDrag>& type);

  void SetDrag();

  engine::AssetPtr<engine::PhysicsMaterial> physMat;
  float jumpPower = 5.5f;
};

/// Points every character's mesh transform at its body mesh.
class FixLegs : public engine::Component {
 public:
  static void Describe(engine::Type<FixLegs>& type);

  void FixIt();
};

/// Draws every zipline's cable anew.
class DialogueMegaFix : public engine::Component {
 public:
  static void Describe(engine::Type<DialogueMegaFix>& type);

  void FixIt();

  engine::AssetPtr<engine::Material> tyroMat;
};
