/*
 * Makes two faces watch whoever the action module targets, and replaces the dialogue module's
 * sequence with one that asks a question and acts on the answer. OnStart installs the handlers and
 * the sequence before it enables the dialogue module. Unless the answer is choice 1, the listener
 * walks onto the raft, the raft rises, and the next scene is loaded.
 */
#include "areas/lake/Lake_WormsBeforeBoss.h"

#include "areas/lake/LakeBoss_Parts.h"
#include "characters/NPC.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/util/Yields.h"

using namespace engine;
using Self = Lake_WormsBeforeBoss;

namespace {

constexpr float riseSpeed = 4;
constexpr float closeDuration = 1.3f;

// Falls back to the body when there is no face or the face has no eyes. Both handlers below ask
// here, so the transform the faces stop looking at is found the same way as the one they started
// with.
Ref<Transform> EyesOf(NPC& target) {
  const NewFace* face = target.Face();
  return face && face->eyes ? face->eyes->wrapper : target.bodyTransform;
}

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Required("worms", &Self::worms)
      .Required("am", &Self::am)
      .Required("dm", &Self::dm)
      .Required("faceL", &Self::faceL)
      .Required("faceR", &Self::faceR)
      .Required("nextScene", &Self::nextScene);
}
ENGINE_COMPONENT(Lake_WormsBeforeBoss);

void Self::Validate(Problems& problems) const { dialogueSegment{dial_askBoss}.Validate(object(), problems); }

void Self::OnStart() {
  am->Event_OnTargeted.Add(this, &Self::OnTargeted);
  am->Event_OnUntargeted.Add(this, &Self::OnUntargeted);
  dm->customSequenceDial = [this](NPC* listener) { return _LaunchDialogue(listener); };
  dm->SetEnabled(true);
}

void Self::OnTargeted(NPC* target, int) {
  for (const Ref<NewFace> face : {faceL, faceR}) face->LookIntense(EyesOf(*target));
}

void Self::OnUntargeted(NPC* target, int) {
  for (const Ref<NewFace> face : {faceL, faceR}) face->StopLookingAt(EyesOf(*target));
}

Sequence Self::_LaunchDialogue(NPC* listener) {
  const Ref<NPC> rider = listener;
  DialogueManager::S->LaunchDialogue(dialogueSegment{dial_askBoss}, dm.get(), rider.get(), DialMove::None);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  // Choice 1 ends the sequence before anything has moved; any other value goes on to the ride.
  if (DialogueManager::S->LastChoice == 1) co_return;

  rider->WalkTo(worms->waterTarget, direction::none);
  // The raft must not rise before the rider stands on it.
  co_await WaitUntil([rider] { return rider->onTarget; });
  // Its bobbing would hold the raft on the water against the rise.
  worms->verticalSin = false;
  worms->rb->SetVelocity(up2 * riseSpeed);
  // At 4 units a second the raft climbs about 8 units before the transition starts.
  co_await Yields::WaitFor2Secs;
  TransitionModule::S->SceneTransition_Smooth(nextScene, true, TransitionType::SWIPE_UP, closeDuration);
}
