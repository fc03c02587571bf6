#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/interaction/IUITrackable.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

class ActionModule;
class SpeechData;
enum class expressionEnum;

/// Makes a character or an object talkable: what it says, where its bubble hangs and which voice it has.
class dialogueModule : public engine::Component, public IUITrackable {
 public:
  /// Takes the listener. Forward to a member coroutine: `[this](NPC* npc) { return _Greet(npc); }`.
  using DialSequenceDelegate = engine::Callback<engine::Sequence(NPC*)>;

  static void Describe(engine::Type<dialogueModule>& type);

  /// The first encounter, else a fresh draw from `segmentList`.
  std::optional<dialogueSegment> segment() const;
  std::optional<dialogueSegment> GetRandomDialogue() const;
  void SayIt(NPC* npc);
  bool TalkCheck(NPC* npc, int param) const;
  /// Both remove a custom talk. An empty list keeps the old lines.
  void SetDialogues(const std::string& segmentID, dialogueType dialType);
  void SetDialogues(const std::vector<dialogueSegment>& dialogList);

  bool NPCAssigned() const { return static_cast<bool>(talker); }
  engine::Ref<engine::Collider> talkerCollider() const;
  engine::Vec3 GetBubbleOrigin() const;
  void OnBubbleStart() { Event_SpeechStart.Raise(); }
  void OnBubbleEnd() { Event_SpeechEnd.Raise(); }
  void Act(expressionEnum expression);
  engine::AssetPtr<SpeechData> GetSpeechData() const;
  float GetVoicePitch() const;

  engine::Collider* GetCollider() const override;
  engine::Vec2 GetTrackPoint() const override;
  engine::Vec2 GetOriginPoint() const override;
  ActionTypeEnum GetActionType() const override { return ActionTypeEnum::DIALOGUE; }
  void LaunchAction(NPC* npc, int /*param*/) override { SayIt(npc); }
  TrackPosition GetTrackPosition() const override { return trackPosition; }

  engine::Ref<ActionModule> actionModule;
  bool isEnabled = true;
  engine::Ref<engine::Collider> CustomCollider;
  engine::Ref<NPC> talker;                ///< Unset for a talking object.
  engine::Ref<engine::Collider> collido;  ///< A talking object's.
  engine::AssetPtr<SpeechData> speechData;
  float VoicePitch = 1;
  engine::Vec3 CustomOffset{0};
  TrackPosition trackPosition = TrackPosition::AccordingToNpc;
  bool UseCustomBubbleOrigin = false;
  engine::Ref<engine::Transform> CustomBubbleOrigin;
  bool UseCustomTalkerOrigin = false;
  engine::Ref<engine::Transform> CustomTalkerOrigin;  ///< Where the bubble's tail points.
  std::vector<dialogueSegment> segmentList;
  dialogueSegment segment_FirstEncounter;
  DialMove defaultWhoShouldMove = DialMove::Talker;

  DialSequenceDelegate customSequenceDial;  ///< Runs in place of a line.
  bool alreadyTalkedOnce = false;
  engine::Signal<> Event_SpeechStart, Event_SpeechEnd;
  engine::Signal<expressionEnum> Event_Act;  ///< For talking objects, which have no face to change.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  bool firstEncounterIsDue() const { return !alreadyTalkedOnce && !segment_FirstEncounter.ID.empty(); }
};
