/*
 * Finds a map's value by linear search, so the first of equal keys wins.
 */
#include "engine/content/Node.h"

#include <algorithm>

namespace engine {

const Node* Node::Find(std::string_view wanted) const {
  if (!isMap()) return nullptr;
  const auto found = std::ranges::find(items, wanted, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace engine
