#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"
#include "engine/physics/TriggerTree.h"

namespace engine {

/// Decides who meets whom, and turns the touches of fixtures into one enter and one exit for each pair of colliders.
class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  ContactTracker();

  bool LayersMeet(int a, int b) const { return matrix_[a].Has(b); }
  void SetLayersMeet(int a, int b, bool meet);
  void SetIgnored(const Collider& a, const Collider& b, bool ignored);
  /// Its overlaps are worked out anew after the next step.
  void NoteChanged(Collider& collider) {
    changed_.push_back(&collider);
    // Noted again and again while no step runs, the list would grow without end.
    if (changed_.size() >= 2 * changedKept_) SortOutChanged();
    if (collider.isTrigger_) triggers_.Watch(collider);
  }

  /// Before its fixtures are destroyed.
  void NoteDetached(const Collider& collider) { triggers_.Forget(collider); }

  /// Its touches end, even if it is back before the next step.
  void NoteDisabled(Collider& collider) { disabled_.insert(&collider); }

  /// After the solver: finds this step's touches and tells the components.
  void Report(const b2World& world);
  std::vector<Collider*> Touching(const Collider& collider) const;

 private:
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;  ///< The older first.
  /// As the older collider sees it.
  struct Touch {
    bool trigger = false;
    bool resting = false;
    std::vector<Vec2> points;
    Vec2 normal{0};
    Vec2 relativeVelocity{0};
  };
  enum class Stage { Enter, Stay, Exit };

  static Pair PairOf(const Collider& a, const Collider& b);
  bool MayMeet(const Collider& a, const Collider& b) const;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
  void EndContact(b2Contact* contact) override { passingThrough_.erase(contact); }

  /// Sorts `changed_` and takes out its repeats.
  void SortOutChanged();
  /// This step's touch of the pair, and whether it is new, in which case its values are left for the caller to set.
  std::pair<Touch&, bool> Found(const Pair& pair);
  void EndTouchesOfDisabled();
  void KeepRestingTouches();
  static bool ArePressedTogether(const Pair& pair);
  void FindOverlaps(const b2World& world, Collider& collider);
  static void Tell(const Pair& pair, const Touch& touch, Stage stage);
  static void TellOne(const Contact& contact, bool trigger, Stage stage);

  std::array<LayerMask, layerCount> matrix_;
  std::set<Pair> ignored_;
  std::set<const b2Contact*> passingThrough_;
  /// Noted once for each of its moving fixtures; sorted, without repeats, before it is read.
  std::vector<Ref<Collider>> changed_;
  std::vector<Ref<Collider>> checking_;  ///< Those of this step, while `changed_` takes the next step's.
  size_t changedKept_ = 64;              ///< How many `changed_` held when it was last sorted out, and at least 64.
  std::set<Ref<Collider>> disabled_;
  std::map<Pair, Touch> touches_;
  std::map<Pair, Touch> found_;
  /// The room of touches that have ended, kept for those of later steps.
  std::vector<std::map<Pair, Touch>::node_type> spareTouches_;
  TriggerTree triggers_;
};

}  // namespace engine
