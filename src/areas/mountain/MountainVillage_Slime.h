/*
 * Declares a slime that speaks through a dialogue module and shows it with its face and a wiggle,
 * with shorthand overloads that build a segment from its ID and type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

class AutoJuicer;
class dialogueModule;
class NewFace;
class NPC;
// A scoped enum has int beneath it unless told otherwise, so this declaration is enough to pass
// one by value.
enum class expressionEnum;

/// A slime who has no character's body, but can be given lines and faces like one.
class MountainVillage_Slime : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Slime>& type);

  void Act(expressionEnum expression);
  void OnDialogueStart();
  void OnDialogueEnd();

  void SetDialogues(const std::vector<dialogueSegment>& lines);
  // Wraps the one segment in a list and forwards it.
  void SetDialogues(const std::string& segmentID, dialogueType dialType) { SetDialogues({{segmentID, dialType}}); }
  bool canTalk() const;
  void SetCanTalk(bool can);
  void StartDialogue(const dialogueSegment& segment, NPC* listener, DialMove move);
  engine::Sequence _WaitForDialogue(dialogueSegment segment, NPC* listener, DialMove move);
  engine::Sequence _WaitForDialogue(std::string segment, dialogueType dialType, NPC* listener, DialMove move);

  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<NewFace> newFace;
  // May be empty, unlike the two above.
  engine::Ref<dialogueModule> dm;

 private:
  void OnStart() override;
  void Wiggle();
};
