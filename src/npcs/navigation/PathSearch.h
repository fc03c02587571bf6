#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

/// The cheapest-first search that all three kinds of graph share. `Place` is how a graph names a node.
/// Places of equal cost are taken in the order they were reached.
template <class Place, class Edge>
class PathSearch {
 public:
  using Path = std::vector<const Edge*>;

  explicit PathSearch(Place start) { visits_[start].waiting = queue_.emplace(0.f, start); }

  /// The cheapest place that is waiting; nothing once none is left.
  std::optional<Place> TakeNext() {
    if (queue_.empty()) return std::nullopt;
    const Place place = queue_.extract(queue_.begin()).mapped();
    visits_[place].waiting.reset();
    return place;
  }

  bool IsWaiting(Place place) const {
    const auto visit = visits_.find(place);
    return visit != visits_.end() && visit->second.waiting;
  }

  /// Notes the edge as the way to `to`, and queues that, unless a way that is no dearer is known.
  void Offer(Place from, const Edge& edge, Place to, float edgeCost) {
    const float cost = visits_[from].cost + edgeCost;
    const auto [entry, isNew] = visits_.try_emplace(to);
    Visit& visit = entry->second;
    if (!isNew && cost >= visit.cost) return;
    if (visit.waiting) queue_.erase(*visit.waiting);
    visit = {cost, from, &edge, queue_.emplace(cost, to)};
  }

  /// The edges from the start to a place that has been reached.
  Path ConstructPath(Place goal) const {
    Path path;
    for (const Visit* visit = &visits_.at(goal); visit->edge; visit = &visits_.at(visit->from)) {
      path.push_back(visit->edge);
    }
    std::ranges::reverse(path);
    return path;
  }

 private:
  using Queue = std::multimap<float, Place>;

  struct Visit {
    float cost = 0;
    Place from{};
    const Edge* edge = nullptr;
    std::optional<typename Queue::iterator> waiting;
  };

  Queue queue_;
  std::map<Place, Visit> visits_;
};

/// The index of the first item with the least `distanceOf`, or -1. An infinite distance rules an item out.
template <class List, class Distance>
int IndexOfNearest(const List& items, Distance distanceOf) {
  int nearest = -1;
  float least = std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::ssize(items); ++i) {
    const float distance = distanceOf(items[i]);
    if (distance >= least) continue;
    least = distance;
    nearest = i;
  }
  return nearest;
}
