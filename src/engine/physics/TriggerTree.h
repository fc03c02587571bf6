#pragma once

#include <array>
#include <bit>
#include <map>
#include <set>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"

namespace engine {

/// The fixtures of triggers, in trees of their own. A collider that isn't a trigger can overlap only these, while
/// the world's tree holds every piece of the ground as well, so asking these spares most of the search. Each layer
/// has its tree, so that a search passes by the triggers of layers that can't meet the collider's, such as the
/// camera's wide views.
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

  /// Visits every trigger fixture on one of the layers that may overlap the area.
  template <class Visit>
  void ForEachIn(const b2AABB& area, LayerMask layers, Visit visit) const {
    for (uint32_t left = (layers & occupied_).bits; left != 0; left &= left - 1) {
      const b2DynamicTree& tree = trees_[std::countr_zero(left)];
      struct Query {
        bool QueryCallback(int id) {
          visit(static_cast<b2Fixture*>(tree.GetUserData(id)));
          return true;
        }
        const b2DynamicTree& tree;
        Visit& visit;
      } query{tree, visit};
      tree.Query(&query, area);
    }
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
    int layer = 0;  ///< Whose tree holds the proxies.
  };

  static bool HoldsFixturesOf(const Entry& entry, const Collider& trigger);
  void Refresh(const Collider& trigger);
  void PutIn(Entry& entry, const Collider& trigger);
  void TakeOut(Entry& entry);
  void MoveProxies(const Entry& entry);
  void CountProxies(int layer, int change);

  std::array<b2DynamicTree, layerCount> trees_;
  std::array<int, layerCount> proxyCounts_{};
  LayerMask occupied_;  ///< The layers whose trees hold proxies.
  std::map<const Collider*, Entry> held_;
  std::set<Ref<Collider>> noted_;
};

}  // namespace engine
