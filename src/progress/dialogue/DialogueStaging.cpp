/*
 * Turns and places the characters for a dialogue, and later puts back what they were doing.
 * Begin() stores state packs of the player, of a given listener who isn't the player, and of the
 * talker, before it gives them orders. The two Release methods restore from those packs. In
 * between, HandBackAtTheEnd() can rewrite a pack so that its body goes to player control instead.
 */
#include "progress/dialogue/DialogueStaging.h"

#include <utility>

#include "characters/Bobo.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "progress/dialogue/dialogueModule.h"

using namespace engine;

namespace {

constexpr float gap = 2;

float XOf(const NPC& npc) { return npc.bodyRb->position().x; }
// Equal positions count as left.
direction Towards(float from, float to) { return from < to ? direction::right : direction::left; }

/// Where a body that faces `other` that way stands to talk; nothing if it is already that near.
std::optional<Vec2> SpotBefore(Rect other, Rect walker, direction facing) {
  // With `extents().x` at 0.5 the reach is 2.5, so facing right before a body whose left edge is
  // at 10 gives the spot 7.5. A walker at 3 goes there; one at 8 is already nearer and gets
  // nothing.
  const float reach = walker.extents().x + gap;
  const bool fromLeft = facing == direction::right;
  const float spot = fromLeft ? other.min.x - reach : other.max.x + reach;
  if (fromLeft ? spot < walker.center().x : spot > walker.center().x) return std::nullopt;
  return Vec2(spot, other.center().y);
}

}  // namespace

DialogueStaging::DialogueStaging(Ref<dialogueModule> module, Ref<NPC> listener, DialMove move)
    : module_(module),
      talker_(module->talker),
      listener_(listener ? listener : Ref<NPC>(LevelSpecific::S->Bobo)),
      player_(LevelSpecific::S->Bobo),
      move_(move),
      listenerGiven_(listener) {}

bool DialogueStaging::playerListens() const { return listener_.id() == player_.id(); }

void DialogueStaging::Begin() {
  if (player_) BoboSP = player_->GetStatePack();
  // A player who listens is kept in BoboSP alone, so ReleaseListeners() doesn't restore him twice.
  // Both packs must be taken before the looks and walks below change what the bodies are doing.
  if (listenerGiven_ && !playerListens()) SPListener = listener_->GetStatePack();
  talker_ ? LookAtCharacter() : LookAtObject();
  if (listenerGiven_) Place();
  if (player_) HoldPlayer();
}

bool DialogueStaging::HandBackAtTheEnd(NPC& body) {
  bool held = false;
  for (auto [who, pack] : {std::pair<NPC*, std::optional<NPC::StatePack>*>(player_.get(), &BoboSP),
                           {talker_.get(), &SPTalker},
                           {listener_.get(), &SPListener}}) {
    // One body can have two roles, such as player and talker, so the loop goes on after a match. A
    // role without a pack is given nothing back and doesn't count.
    if (who != &body || !*pack) continue;
    (*pack)->LastForceDirection = direction::none;
    (*pack)->LastBehaviorAction = [&body] { body.PlayerInput(); };
    held = true;
  }
  return held;
}

void DialogueStaging::LookAtObject() const {
  const Ref<Transform> target = module_->actionModule ? module_->actionModule->GetLookTarget() : &module_->transform();
  // When no listener is given, the player is the listener, and neither of these lines turns him.
  if (listenerGiven_ && move_ != DialMove::NoneAndNoDirection) listener_->LookIntenselyAt(target);
  if (player_ && !playerListens()) player_->LookIntenselyAt(target);
}

void DialogueStaging::LookAtCharacter() {
  talker_->isTalking = true;
  SPTalker = talker_->GetStatePack();
  if (listenerGiven_ && move_ != DialMove::NoneAndNoDirection) {
    talker_->LookIntenselyAt(listener_);
    listener_->LookIntenselyAt(talker_);
  }
  if (player_ && !playerListens()) player_->LookIntenselyAt(talker_);
}

void DialogueStaging::Place() const {
  if (move_ == DialMove::NoneAndNoDirection) return listener_->BehaviorStart_StickTo(listener_->forceOrientation);

  const Rect talkerBounds = module_->talkerCollider()->bounds();
  // Worked out once, before anybody walks; the talker's facing below is its opposite.
  const direction listenerFaces = Towards(XOf(*listener_), talkerBounds.center().x);
  if (move_ == DialMove::Talker && talker_) WalkTalker();
  const std::optional<Vec2> spot =
      move_ == DialMove::Listener ? SpotBefore(talkerBounds, listener_->bodyBounds(), listenerFaces) : std::nullopt;
  // A listener who isn't the one to walk, or who is near enough already, stays where he is and
  // faces the talker.
  spot ? listener_->WalkTo(*spot, listenerFaces) : listener_->BehaviorStart_StickTo(listenerFaces);
  if (move_ != DialMove::Talker && talker_) {
    talker_->BehaviorStart_StickTo(listenerFaces == direction::right ? direction::left : direction::right);
  }
}

void DialogueStaging::WalkTalker() const {
  const Rect listenerBounds = listener_->bodyBounds();
  const direction facing = Towards(XOf(*talker_), listenerBounds.center().x);
  const std::optional<Vec2> spot = SpotBefore(listenerBounds, talker_->bodyBounds(), facing);
  spot ? talker_->WalkTo(*spot, direction::none) : talker_->BehaviorStart_StickTo(facing);
}

void DialogueStaging::HoldPlayer() const {
  if (playerListens()) {
    if (player_->isRolling && !player_->ForceRoll) player_->SwitchRoll(false);
  } else if (talker_ && talker_.id() != player_.id()) {
    // An onlooking player faces the talker. If he is the talker himself, he keeps the order that
    // Place() gave him.
    player_->BehaviorStart_StickTo(SideOf(talker_->bodyBounds().center().x - XOf(*player_)));
  }
}

void DialogueStaging::ReleaseTalker(bool debug) const {
  if (!talker_ || !SPTalker) return;
  talker_->SetStatePack(*SPTalker, debug);
  // Set after the pack, so that both flags hold whatever the pack brings back.
  talker_->hasAlreadyTalked = true;
  talker_->isTalking = false;
}

void DialogueStaging::ReleaseListeners(bool debug) const {
  if (listener_ && SPListener) listener_->SetStatePack(*SPListener, debug);
  if (!player_ || !BoboSP) return;
  player_->SetStatePack(*BoboSP, debug);
  // Comes after the pack, so that the detector refreshes from the restored state.
  if (player_->actionDetector) player_->actionDetector->Refresh(true);
}
