/*
 * Finds objects by path, lists them, and keeps track of which scene owns which object. `objects_`
 * holds the memory, while `roots_` and the transforms' children form the tree. Each object's
 * `indexInScene_` must match its slot in `objects_`, because `Adopt` relies on it.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"

namespace engine {

Object* Scene::Find(std::string_view path) const {
  const Transform* found = Follow(nullptr, path);
  return found ? &found->object() : nullptr;
}

Transform* Scene::Follow(Transform* from, std::string_view path) const {
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it: for "Gate", 5 characters are cut back to 4.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (!from) return nullptr;
      // From a root this gives the null level, where "../Door" finds another root; one more ".."
      // leads nowhere.
      from = from->parent();
      continue;
    }
    const std::vector<Transform*>& level = from ? from->children() : roots_;
    const auto found = std::ranges::find_if(level, [&](const Transform* t) { return t->object().name() == step; });
    if (found == level.end()) return nullptr;
    from = *found;
  }
  return from;
}

std::vector<Object*> Scene::AllObjects(Inactive inactive) const {
  std::vector<Object*> all;
  for (const Transform* root : roots_) {
    // `Subtree` lists its starting object unchecked, so an inactive root must be left out here.
    if (inactive == Inactive::Skip && !root->object().active()) continue;
    std::ranges::copy(root->object().Subtree(inactive), std::back_inserter(all));
  }
  return all;
}

Object& Scene::CreateObject(std::string name, Transform* parent) {
  if (parent && parent->destroyed()) Fail("{} can't be made under the destroyed {}", name, parent->DebugName());
  Object& object = *objects_.emplace_back(new Object(*this, std::move(name)));
  object.indexInScene_ = objects_.size() - 1;
  object.transform_.parent_ = parent;
  object.transform_.siblings().push_back(&object.transform_);
  if (parent) object.active_ = parent->object().active();
  return object;
}

void Scene::Adopt(Object& root) {
  if (root.scene_ == this) return;
  std::vector<std::unique_ptr<Object>>& previous = root.scene_->objects_;
  // A destroyed object stays behind, and must not point at a parent that may go before it does.
  for (const std::unique_ptr<Object>& object : previous) {
    Transform*& parent = object->transform_.parent_;
    if (object->destroyed() && parent && !parent->destroyed() && parent->IsUnder(root.transform_)) parent = nullptr;
  }
  for (Object* object : root.Subtree()) {
    // The last object fills the gap, so no others shift: taking slot 1 of 5 moves the object in
    // slot 4 to slot 1.
    previous.back()->indexInScene_ = object->indexInScene_;
    std::swap(previous[object->indexInScene_], previous.back());
    objects_.push_back(std::move(previous.back()));
    previous.pop_back();
    object->scene_ = this;
    object->indexInScene_ = objects_.size() - 1;
  }
}

}  // namespace engine
