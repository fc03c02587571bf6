/*
 * Keeps groups of characters walking in chains towards their leader. StartFollowing adds a group
 * and switches the manager on, and OnUpdate drops killed groups, refreshes the rest and switches
 * itself off when none are left. A group sorts its members by position and tells them whom to
 * follow.
 */
#include "npcs/FollowersManager.h"

#include "characters/NPC.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "progress/dialogue/DialogueManager.h"

using namespace engine;
using Group = FollowersManager::FollowersGroup;

ENGINE_COMPONENT(FollowersManager);

FollowersManager& FollowersManager::S() {
  if (!_S) _S = &Object::Create("FollowersManager").Add<FollowersManager>();
  return *_S;
}

std::shared_ptr<Group> FollowersManager::StartFollowing(Ref<NPC> leader, const std::vector<Ref<NPC>>& followers) {
  SetEnabled(true);
  // Shared with the caller, whose group outlives its removal from the list.
  return groups.emplace_back(std::make_shared<Group>(leader, followers));
}

void FollowersManager::OnUpdate() {
  if (groups.empty()) return SetEnabled(false);
  std::erase_if(groups, [](const auto& group) { return group->ShouldBeDeleted; });
  // An index stays valid even if an update appends a group and the vector reallocates.
  for (size_t index = groups.size(); index-- > 0;) groups[index]->Update();
}

Group::FollowersGroup(Ref<NPC> leader, const std::vector<Ref<NPC>>& followers) : Followers(followers), Leader(leader) {
  // Guarantees that the leader is in the list exactly once, even if the caller listed it too.
  std::erase(Followers, leader);
  Followers.push_back(leader);
  Refresh();
}

void Group::Update() {
  if (Time::now() < nextRefresh) return;
  Refresh();
  nextRefresh = Time::now() + refreshRate;
}

void Group::Refresh() {
  if (isPausing) return;
  std::ranges::stable_sort(Followers, [](Ref<NPC> a, Ref<NPC> b) { return CompareNPCPos(*a, *b) < 0; });
  int towardsLeader = -1;
  float leastGap = infinity;
  // Runs from left to right. Sorted as A, Leader, B, C: C follows B, B follows Leader, then the
  // direction flips and A follows Leader.
  for (int index = static_cast<int>(Followers.size()) - 1; index >= 0; --index) {
    const Ref<NPC> member = Followers[index];
    if (member == Leader) towardsLeader = 1;
    // Someone in dialogue keeps their behaviour and is passed over as closest.
    if (member == Leader || DialogueManager::S->IsInDialogue(member.get())) continue;
    member->BehaviorStart_Follow(Followers[index + towardsLeader].get());
    const float gap = std::abs(member->bodyRb->position().x - Leader->bodyRb->position().x);
    if (gap >= leastGap) continue;
    leastGap = gap;
    closestFollower = index;
  }
}

void Group::Resume() {
  // Must come first, since Refresh does nothing during a pause.
  isPausing = false;
  Refresh();
}

void Group::MakeThemAllLook(Ref<NPC> target) const {
  for (const Ref<NPC> member : Followers) {
    if (member != Leader) member->LookIntenselyAt(target);
  }
}

void Group::MakeThemAllLook(Ref<Transform> target) const {
  for (const Ref<NPC> member : Followers) {
    if (member != Leader) member->LookIntenselyAt(target);
  }
}

NPC* Group::GetClosestFollower() {
  Refresh();
  return Followers.at(closestFollower).get();
}

// Judges by the last Refresh, without making a new one.
bool Group::isReadyToTalk() const { return Followers.at(closestFollower)->onTarget; }

int Group::CompareNPCPos(const NPC& a, const NPC& b) {
  return a.bodyRb->position().x > b.bodyRb->position().x ? -1 : 1;
}
