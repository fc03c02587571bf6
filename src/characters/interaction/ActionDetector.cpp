/*
 * Holds the modules in a player's reach in two pools, one for actions and one for dialogue, and
 * chooses a target from each. Modules register and leave through their trigger callbacks. A timer
 * repeats the scan, which moves the target, the player's gaze and the prompt to the closest
 * suitable module. The launch methods then act on the target the last scan left, without scanning
 * again.
 */
#include "characters/interaction/ActionDetector.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/Reach.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "progress/dialogue/DialogueManager.h"
#include "ui/hud/KeyTrackGroup.h"
#include "ui/hud/NewUIKeyAction.h"

using namespace engine;

void ActionDetector::Describe(Type<ActionDetector>& type) {
  type.Order(Tier::Modules)
      .Required("npc", &ActionDetector::npc)
      .Required("collido", &ActionDetector::collido)
      .Field("AvoidanceLayer", &ActionDetector::AvoidanceLayer)
      .Field("ScanInterval", &ActionDetector::ScanInterval)
      .Field("ShouldHaveTrackUI", &ActionDetector::ShouldHaveTrackUI)
      .Field("CheckForSurroundings", &ActionDetector::CheckForSurroundings);
}
ENGINE_COMPONENT(ActionDetector);

void ActionDetector::OnStart() {
  // Files the detector under its collider, so that the level can find it from a collider alone.
  LevelSpecific::S->actionDetectorInScene[collido] = this;
  RestartScanTimer();
}

void ActionDetector::OnUpdate() {
  // With both pools empty there is nothing to scan; Register enables the component again.
  if (ActionPool.empty() && DialoguePool.empty()) return SetEnabled(false);
  if (ScanTimer.IsDone()) Refresh(false);
}

void ActionDetector::RestartScanTimer() {
  // The interval is read again at each restart, so a changed ScanInterval counts from the next
  // scan on.
  ScanTimer.duration = ScanInterval;
  ScanTimer.Start(true);
}

void ActionDetector::Refresh(bool ForceBubble) {
  ScanForAction(npc.get(), ShouldHaveTrackUI, ForceBubble);
  // Outside single play no dialogue target is chosen by this timed scan.
  if (LevelSpecific::S->SceneType == PlayMode::SINGLE) ScanForDialogue(npc.get(), ShouldHaveTrackUI, ForceBubble);
  RestartScanTimer();
  SetEnabled(true);
}

bool ActionDetector::CanDetectThings() const {
  return npc->behaviourState == NPC::behaviourEnum::PlayerInput &&
         npc->currentMovementState != NPC::movementEnum::Custom && !npc->isRolling && !npc->CurrentVehicle;
}

bool ActionDetector::ScanForAction(NPC* body, bool ShowUIKey, bool ForceBubble) {
  // A player who may not detect anything yields no choice, so the old target is released just as
  // if it had gone out of reach.
  ActionModule* choice = CanDetectThings() ? GetClosestAction() : nullptr;
  // An unchanged target stops here, which keeps its events and prompt from being repeated at every
  // scan. ForceBubble goes on and untargets and targets the same module again.
  if (choice && choice == ActionTarget.get() && !ForceBubble) return true;
  // Must come before Retarget, which overwrites the target whose look point is needed here. During
  // dialogue the gaze is left alone.
  if (!choice && ActionTarget && !GameManager::dialogueIsPlaying) body->LookStopPassive(ActionTarget->GetLookTarget());
  Retarget(ActionTarget, choice, body);
  if (!choice) return false;
  body->LookPassiveAt(choice->GetLookTarget());
  if (NewUIKeyAction* prompt = ShowUIKey ? UI_ActionTrack() : nullptr) prompt->Track(choice, npc->PlayerID);
  return true;
}

bool ActionDetector::ScanForDialogue(NPC* body, bool ShowUIKey, bool ForceBubble) {
  ActionModule* choice = CanDetectThings() ? GetClosestDialogue() : nullptr;
  if (choice && choice == DialogueTarget.get() && !ForceBubble) return true;
  if (!choice && DialogueTarget) {
    // The module being talked to keeps the player's gaze even when it stops being the target.
    const bool talkingToIt = DialogueManager::S && DialogueManager::S->CurrentDialogueTarget == DialogueTarget;
    if (!talkingToIt) body->LookStopIntense(DialogueTarget->GetLookTarget());
  }
  Retarget(DialogueTarget, choice, body);
  if (!choice) return false;
  body->LookIntenselyAt(choice->GetLookTarget());
  if (NewUIKeyAction* prompt = ShowUIKey ? UI_DialogueTrack() : nullptr) prompt->Track(choice, npc->PlayerID);
  return true;
}

void ActionDetector::Retarget(Ref<ActionModule>& target, ActionModule* choice, NPC* body) {
  // The old target hears that it has lost the player before the new one hears that it has been
  // chosen.
  if (target) target->OnUntargeted(body, 0);
  target = choice;
  if (choice) choice->OnTargeted(body, 0);
}

void ActionDetector::LaunchAction() {
  if (ActionTarget) ActionTarget->LaunchAction(npc.get(), 0);
}

void ActionDetector::LaunchDialogue() {
  if (DialogueTarget) DialogueTarget->LaunchAction(npc.get(), 0);
}

ActionModule* ActionDetector::GetClosestAction() const { return Closest(ActionPool, true); }

ActionModule* ActionDetector::GetClosestDialogue() const { return Closest(DialoguePool, false); }

// Walks the pool once, keeping the nearest module that passes. The tests on state and distance
// come first, so the line of sight is checked only for a module that could still win. At equal
// distance the later one in the pool wins. The maxDistance limit applies to actions that override
// it, not to dialogue.
ActionModule* ActionDetector::Closest(const Pool& pool, bool forAction) const {
  const Vec2 position = npc->bodyRb->position();
  ActionModule* best = nullptr;
  float least = infinity;
  for (const Ref<ActionModule> module : pool) {
    if (!module || !IsOpen(*module) || (forAction && !IsUsable(*module))) continue;
    const Vec2 origin = module->GetOriginPoint();
    const float distance = glm::distance(origin, position);
    if (distance > least || (forAction && module->override_maxDistance && distance > module->maxDistance)) continue;
    if (!Reach::IsInFront(position.x, npc->lastAxisHorizontal, origin.x) || !PathIsClear(*npc, *module)) continue;
    best = &*module;
    least = distance;
  }
  return best;
}

bool ActionDetector::IsOpen(const ActionModule& module) const {
  return module.activeAndEnabled() && module.isEnabled && module.ActivatedBy != ActionWhoCanEnum::NPCOnly &&
         (LevelSpecific::S->AllowInteraction() || module.AlwaysAllowInteraction) &&
         (!module.OnlyWhenWalking || npc->currentMovementState == NPC::movementEnum::Walk) &&
         module.CanBeInteractedWith(npc.get(), 0) && !module.isCoolingDown();
}

bool ActionDetector::IsUsable(const ActionModule& module) const {
  // An action that nobody listens to gets no prompt.
  const bool heard = !module.Event_Activation.empty() || !module.OnHatAction.empty();
  // Owning a single object is enough for the prompt, whereas LaunchAction asks for the full
  // ObjectCount.
  return heard && (!module.OnlyShowBubbleIfPossessed || module.IsNeedMet(1));
}

bool ActionDetector::PathIsClear(const NPC& body, const ActionModule& module) const {
  const Collider* target = module.GetCollider();
  // Without a collider there is no edge to aim at, so the path counts as clear.
  if (CheckForSurroundings || !target) return true;
  // The line runs between the facing edges of the two bounds, not their centres, so their own size
  // does not lengthen it.
  const Vec2 from = body.bodyBounds().ClosestPoint(module.GetOriginPoint());
  const Vec2 to = target->bounds().ClosestPoint(body.bodyRb->position());
  return Reach::IsLineClear(from, to, AvoidanceLayer,
                            [&](const Collider& hit) { return &hit == body.bodyCollider.get() || &hit == target; });
}

void ActionDetector::Register(Pool& pool, ActionModule* module) {
  // A module that enters again is not pooled twice, so one erase is enough to remove it.
  if (std::ranges::count(pool, Ref(module)) == 0) pool.push_back(module);
  SetEnabled(true);
}

void ActionDetector::DeleteActionTarget(ActionModule* module) {
  if (std::erase(ActionPool, Ref(module)) > 0) npc->LookStopPassive(module->GetLookTarget());
  // While others remain, the next scan replaces the target. An empty pool may put the component to
  // sleep before another scan, so the target is dropped here.
  if (ActionPool.empty()) ActionTarget = nullptr;
}

void ActionDetector::DeleteDialogueTarget(ActionModule* module) {
  std::erase(DialoguePool, Ref(module));
  npc->LookStopIntense(module->GetLookTarget());
  if (DialoguePool.empty()) DialogueTarget = nullptr;
}

void ActionDetector::Clear(Pool& pool) {
  // Walks a copy, because Leave calls back into the detector and erases the module from the pool
  // itself.
  for (const Ref<ActionModule> module : Pool(pool)) {
    if (module) module->Leave(*this);
  }
  // Removes references whose module no longer exists and so could not leave by itself.
  pool.clear();
}

void ActionDetector::Reset() {
  ClearActionPool();
  ClearDialoguePool();
}

NewUIKeyAction* ActionDetector::Reserve(Ref<NewUIKeyAction>& prompt) {
  // A prompt once obtained is kept for later calls; after a failure the next call tries again.
  if (!prompt && KeyTrackGroup::S) prompt = KeyTrackGroup::S->GetFirstCapsAvailable(npc.get());
  return prompt.get();
}
