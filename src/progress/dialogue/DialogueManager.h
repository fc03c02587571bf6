#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Text;
}

class ActionModule;
class ChoiceBubble;
class DialogueKey;
class DialogueStaging;
class FontSettingsSO;
class NPC;
class SFX_Object;
class SpeechBubble;
class TextFX_Wave;
class dialogueModule;
struct DialLine;
enum class DialExpression;
enum class languageEnum;

/// Plays one dialogue at a time: places the characters, types the lines, offers the answers and then gives everybody
/// back what they were doing. Only the first player's buttons count.
class DialogueManager : public engine::Component {
 public:
  static inline engine::Ref<DialogueManager> S;
  static void Describe(engine::Type<DialogueManager>& type);
  DialogueManager();
  ~DialogueManager() override;

  /// Starts inside the call, or queues behind other dialogues and the scene transition. Throws if there is no such
  /// segment. Without a listener nobody is moved.
  void LaunchDialogue(const dialogueSegment& segment, dialogueModule* talker, NPC* listener, DialMove whoShouldMove);
  void LaunchDialogue(const dialogueSegment& segment, NPC* talker, NPC* listener, DialMove whoShouldMove);
  void LaunchDialogue(std::string segmentID, dialogueType type, dialogueModule* talker, NPC* listener,
                      DialMove whoShouldMove);
  void LaunchDialogue(std::string segmentID, dialogueType type, NPC* talker, NPC* listener, DialMove whoShouldMove);

  /// Queued dialogues count.
  bool isPlaying() const { return pendingDialogues() > 0; }
  int pendingDialogues() const { return launched_ - ended_; }
  bool IsInDialogue(const NPC* npc) const;
  /// Takes over handing this body to his player when the running dialogue holds it: it does so as it ends, in place
  /// of giving back what he was doing as it began. True when it did; the caller then leaves him as he is. It holds
  /// the first player even when he only looks on.
  bool HandBackAtTheEnd(NPC& body);

  /// The face and the voice that open a row.
  static void StartingLine(dialogueModule& talker, DialExpression expression);
  static void StartingLine(NPC& talker, DialExpression expression);
  static void StartingLineForColliders(const dialogueModule& talker, DialExpression expression);
  /// The first player's button that reads on, which the prologue's pages share with dialogues.
  static bool TalkHeld();
  static bool TalkPressed();
  /// Of the text that the component holds, at most `maxWidth` wide.
  static engine::Vec2 GetPreferredSize(const engine::Text& text, float maxWidth);
  void OnLanguageChanged(languageEnum language);

  engine::Ref<SpeechBubble> speechBubble;
  engine::Ref<ChoiceBubble> choiceBubble;  ///< Enabled exactly while an answer shows.
  engine::Ref<DialogueKey> dialogueKey;
  engine::Ref<TextFX_Wave> textFX_Wave;
  engine::AssetPtr<FontSettingsSO> FontSettings;
  engine::AssetPtr<SFX_Object> SFX_BubbleOpen, SFX_LetterTick;
  float dialogueDelay = 0.015f;  ///< Per character.
  bool debugStatePack = false;

  bool forceStop = false;  ///< Set it to skip to the end of the running dialogue.
  int LastChoice = 0;      ///< Stays until the next answer.
  engine::Ref<ActionModule> CurrentDialogueTarget;
  engine::Ref<NPC> currentTalker, currentListener;

 private:
  struct Request {
    const DialRow* row = nullptr;
    dialogueType sheet = dialogueType::SceneSpecific;
    engine::Ref<dialogueModule> talker;
    engine::Ref<NPC> listener;
    DialMove move = DialMove::None;
  };

  void OnCreate() override { S = this; }
  void OnStart() override;
  void OnDestroy() override;

  engine::Sequence _LaunchDialogue(Request request);
  engine::Sequence _PlayRows(Request request);
  void ApplyTextEffects(const DialRow& row);
  engine::Sequence _TypeLine(const DialRow* row, const DialLine* line, bool opensBubble);
  engine::Sequence _WaitAfterLine(const DialRow* row);
  /// Returns the row that a TO leads to, or null.
  const DialRow* RunCallbacks(const DialRow& row, dialogueType sheet) const;
  engine::Sequence _Choose(const DialRow* row);
  engine::Vec2 ChoiceSize() const;
  const DialRow* RowAfterChoice(const DialRow& row, dialogueType sheet) const;

  int launched_ = 0;
  int ended_ = 0;
  std::unique_ptr<DialogueStaging> staging_;  ///< Of the running dialogue.
  std::vector<std::string> playedKeys_;       ///< Of the running dialogue; the scene counts them when it ends.
  float bubbleDefaultSize = 36;
  float choiceDefaultSize = 36;
};
