#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/Quest.h"

class Bobo;
class NPC;

/// An event beside the main story, between the first player and the characters of its scene's own sheet.
class SideEvent : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<SideEvent>& type);

  engine::Ref<Bobo> bobo;

 protected:
  /// From now on this is what the character says when talked to.
  static void OfferLine(NPC& npc, const char* line);
  engine::Sequence _Say(engine::Ref<NPC> npc, const char* line, DialMove whoMoves = DialMove::None) const;
  void ValidateLines(std::initializer_list<const char*> lines, engine::Problems& problems) const;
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
