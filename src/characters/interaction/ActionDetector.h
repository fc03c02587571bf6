#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/util/Timer.h"

class ActionModule;
class Bobo;
class NewUIKeyAction;
class NPC;

/// Chooses, among the interactables in a player's reach, one to use and one to talk to, and prompts for them.
/// It is only enabled while something is in reach.
class ActionDetector : public engine::Component {
 public:
  using Pool = std::vector<engine::Ref<ActionModule>>;

  static void Describe(engine::Type<ActionDetector>& type);

  /// True when there is a target afterwards. `ForceBubble` prompts again for an unchanged one.
  bool ScanForAction(NPC* body, bool ShowUIKey, bool ForceBubble);
  bool ScanForDialogue(NPC* body, bool ShowUIKey, bool ForceBubble);
  void Refresh(bool ForceBubble);
  void LaunchAction();
  void LaunchDialogue();
  bool CanItBeActivated() const { return static_cast<bool>(ActionTarget); }
  bool CanDetectThings() const;
  ActionModule* GetClosestAction() const;
  ActionModule* GetClosestDialogue() const;
  bool PathIsClear(const NPC& body, const ActionModule& module) const;

  void RegisterActionTarget(ActionModule* module) { Register(ActionPool, module); }
  void RegisterDialogueTarget(ActionModule* module) { Register(DialoguePool, module); }
  void DeleteActionTarget(ActionModule* module);
  void DeleteDialogueTarget(ActionModule* module);
  void ClearActionPool() { Clear(ActionPool); }
  void ClearDialoguePool() { Clear(DialoguePool); }
  void Reset();
  int actionTotal() const { return static_cast<int>(ActionPool.size()); }
  int dialogueTotal() const { return static_cast<int>(DialoguePool.size()); }

  /// Each reserves one of the scene's prompts on first use; null when none is left.
  NewUIKeyAction* UI_ActionTrack() { return Reserve(_UI_ActionTrack); }
  NewUIKeyAction* UI_DialogueTrack() { return Reserve(_UI_DialogueTrack); }

  engine::Ref<Bobo> npc;
  engine::Ref<engine::Collider> collido;
  engine::LayerMask AvoidanceLayer;  ///< What blocks the line of sight.
  float ScanInterval = 0.15f;
  bool ShouldHaveTrackUI = true;
  bool CheckForSurroundings = false;  ///< Skips the line of sight.

  Pool ActionPool, DialoguePool;
  engine::Ref<ActionModule> ActionTarget, DialogueTarget;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void RestartScanTimer();
  void Register(Pool& pool, ActionModule* module);
  void Clear(Pool& pool);
  bool IsOpen(const ActionModule& module) const;
  bool IsUsable(const ActionModule& module) const;
  ActionModule* Closest(const Pool& pool, bool forAction) const;
  void Retarget(engine::Ref<ActionModule>& target, ActionModule* choice, NPC* body);
  NewUIKeyAction* Reserve(engine::Ref<NewUIKeyAction>& prompt);

  Timer ScanTimer{-200, 0.15f};
  engine::Ref<NewUIKeyAction> _UI_ActionTrack, _UI_DialogueTrack;
};
