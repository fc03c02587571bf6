#pragma once

#include <map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"

namespace engine {

/// The fixtures of triggers, in a tree of their own. A collider that isn't a trigger can overlap only these, while
/// the world's tree holds every piece of the ground as well, so asking this one spares most of the search.
class TriggerTree {
 public:
  /// Keeps its fixtures in the tree for as long as it is a trigger in the world.
  void Watch(Collider& trigger) { watched_.try_emplace(&trigger); }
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
  void PutIn(Entry& entry, const Collider& trigger);
  void TakeOut(Entry& entry);

  b2DynamicTree tree_;
  std::map<Ref<Collider>, Entry> watched_;
};

}  // namespace engine
