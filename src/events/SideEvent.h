#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "progress/story/Quest.h"

class Bobo;
class NPC;

/// An event beside the main story, for the first player.
class SideEvent : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<SideEvent>& type);

  engine::Ref<Bobo> bobo;
};

/// A side event whose progress is kept as a quest.
class QuestEvent : public SideEvent {
 public:
  static void Describe(engine::Type<QuestEvent>& type);

  engine::AssetPtr<Bobolulu::Quest::QuestObject> questObject;
  std::shared_ptr<Bobolulu::Quest::Quest> quest;  ///< Null until it has begun.

 protected:
  /// False if it hasn't begun.
  bool FindQuest();
  void BeginQuest();
  /// Launches the task, with a save and a notice, unless that has happened before.
  Bobolulu::Quest::Task& Launched(const char* taskName);
  void FinishQuest();
};
