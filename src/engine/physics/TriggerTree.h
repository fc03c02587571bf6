#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"

namespace engine {

/// The fixtures of triggers, in a tree of their own. A collider that isn't a trigger can overlap only these, while
/// the world's tree holds every piece of the ground as well, so asking this one spares most of the search.
///
/// A trigger is looked at again only when it is noted as changed. Every change of its fixtures or its body and every
/// pose that it is given comes with a note, and so does every step in which its body is awake.
class TriggerTree {
 public:
  /// Keeps its fixtures in the tree, from the next update, for as long as it is a trigger in the world.
  void Watch(Collider& trigger) { noted_.insert(&trigger); }
  /// Takes its fixtures out at once, before they are destroyed.
  void Forget(const Collider& collider);
  /// Brings the tree up to where the fixtures are now. It comes before any search.
  void Update();

  /// Visits every trigger fixture that may overlap the area.
  template <class Visit>
  void ForEachIn(const b2AABB& area, Visit visit) const {
    struct Query {
      bool QueryCallback(int id) {
        visit(static_cast<b2Fixture*>(tree.GetUserData(id)));
        return true;
      }
      const b2DynamicTree& tree;
      Visit& visit;
    } query{tree_, visit};
    tree_.Query(&query, area);
  }

 private:
  /// One child of a fixture's shape.
  struct Proxy {
    b2Fixture* fixture;
    int child;
    int id;
  };
  struct Entry {
    std::vector<std::pair<b2Fixture*, int>> fixtures;  ///< With their number of children, as they were put in.
    std::vector<Proxy> proxies;
  };

  static bool HoldsFixturesOf(const Entry& entry, const Collider& trigger);
  void Refresh(const Collider& trigger);
  void PutIn(Entry& entry, const Collider& trigger);
  void TakeOut(Entry& entry);
  void MoveProxies(const Entry& entry);

  b2DynamicTree tree_;
  std::map<const Collider*, Entry> held_;
  std::set<Ref<Collider>> noted_;
};

}  // namespace engine
