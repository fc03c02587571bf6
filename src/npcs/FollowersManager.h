#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class NPC;

/// Keeps groups of characters walking after their leaders.
class FollowersManager : public engine::Component {
 public:
  /// On each side of the leader a chain, in which everyone follows the neighbour who is nearer to the leader.
  class FollowersGroup {
   public:
    FollowersGroup(engine::Ref<NPC> leader, const std::vector<engine::Ref<NPC>>& followers);

    void Update();
    /// Links the chains anew, since their members overtake one another.
    void Refresh();
    void Pause() { isPausing = true; }
    void Resume();
    /// The members go on following whom they followed last.
    void Kill() { ShouldBeDeleted = true; }
    void MakeThemAllLook(engine::Ref<NPC> target) const;
    void MakeThemAllLook(engine::Ref<engine::Transform> target) const;
    NPC* GetClosestFollower();
    bool isReadyToTalk() const;
    /// -1 when `a` is right of `b`, else 1.
    static int CompareNPCPos(const NPC& a, const NPC& b);

    std::vector<engine::Ref<NPC>> Followers;  ///< With the leader, from right to left.
    engine::Ref<NPC> Leader;
    float refreshRate = 0.5f;
    float nextRefresh = 0;
    bool isPausing = false;
    bool ShouldBeDeleted = false;
    int closestFollower = 0;
  };

  /// The scene's, made on first use.
  static FollowersManager& S();

  std::shared_ptr<FollowersGroup> StartFollowing(engine::Ref<NPC> leader,
                                                 const std::vector<engine::Ref<NPC>>& followers);

  std::vector<std::shared_ptr<FollowersGroup>> groups;

 private:
  void OnUpdate() override;

  static inline engine::Ref<FollowersManager> _S;
};
