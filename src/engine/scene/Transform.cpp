/*
 * Stores each pose relative to its parent and works out the world pose when it is next read. World
 * setters convert to local values and go through the local setters, which mark the pose and
 * everything below it stale and tell the watchers. Changes of parent or order edit the sibling
 * lists and then announce the new place.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The turn that looks, in a mirror with these signs, like `rotation`.
Quat Mirrored(Quat rotation, Vec3 scale) {
  // Each axis takes the signs of the other two. With x mirrored, a turn of 30 degrees about z
  // becomes -30, while one about x stays. With signs of 1 and -1, doing it twice gives the first
  // turn back.
  const Vec3 s(Sign(scale.x), Sign(scale.y), Sign(scale.z));
  return {rotation.w, rotation.x * s.y * s.z, rotation.y * s.x * s.z, rotation.z * s.x * s.y};
}

Vec3 DividedBy(Vec3 v, Vec3 scale) {
  // A flat axis gives 0 rather than infinity or NaN, which the local setters would refuse.
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

std::string Transform::DebugName() const { return object_.path(); }

void Transform::SetLocalPosition(Vec3 position) {
  if (!IsFinite(position)) Fail("{} was given a position that is not finite", object_.path());
  // Setting the same value again leaves the pose fresh and the watchers undisturbed.
  if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  // One component that is NaN or infinite spoils the sum of squares, so a single test covers all
  // four.
  if (!std::isfinite(glm::dot(rotation, rotation))) Fail("{} was given a rotation that is not finite", object_.path());
  localRotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (!IsFinite(scale)) Fail("{} was given a scale that is not finite", object_.path());
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

Quat Transform::rotation() const {
  if (stale_) Refresh();
  return rotation_;
}

Vec3 Transform::scale() const {
  if (stale_) Refresh();
  return scale_;
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void Transform::SetPosition2(Vec2 position) { SetPosition(WithZ(position, this->position().z)); }

void Transform::SetRotation(Quat rotation) {
  // The reverse of what Refresh does: first the parent's turn is taken off, then the mirroring
  // undone.
  SetLocalRotation(parent_ ? Mirrored(glm::conjugate(parent_->rotation()) * rotation, parent_->scale()) : rotation);
}

void Transform::SetRight(Vec3 direction) { SetRotation(FromToRotation(engine::right, direction)); }

void Transform::SetUp(Vec3 direction) { SetRotation(FromToRotation(engine::up, direction)); }

Vec3 Transform::PointToLocal(Vec3 world) const {
  // Undoes the poses from the root downwards, using local values, so a stale matrix doesn't
  // matter. At x = 1 with scale 2 and no turn, world x = 5 gives (5 - 1) / 2 = 2.
  const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
  return DividedBy(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::Refresh() const {
  Mat4 local = glm::mat4_cast(localRotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
  local[3] = Vec4(localPosition_, 1);
  // Must come before the next two lines: `localToWorld()` refreshes a stale parent, whose
  // `rotation_` and `scale_` they read directly. It also means that a fresh pose has no stale one
  // above it, on which MarkMoved relies.
  localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
  rotation_ = parent_ ? parent_->rotation_ * Mirrored(localRotation_, parent_->scale_) : localRotation_;
  scale_ = parent_ ? parent_->scale_ * localScale_ : localScale_;
  stale_ = false;
}

void Transform::MarkMoved() {
  // Everything below a stale pose is stale too, and has been told.
  if (std::exchange(stale_, true)) return;
  for (Transform* child : children_) child->MarkMoved();
  // Further moves are not reported until the pose has been read again.
  for (Component* watcher : watchers_) watcher->OnTransformChanged();
}

Transform& Transform::root() { return parent_ ? parent_->root() : *this; }

Transform& Transform::child(int index) const {
  if (index < 0 || index >= childCount()) Fail("{} has no child {}", object_.path(), index);
  return *children_[index];
}

std::vector<Transform*>& Transform::siblings() const { return parent_ ? parent_->children_ : object_.scene_->roots_; }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || destroyed()) return;
  // IsUnder also holds for the object itself. A loop in the tree would leave walks such as
  // `root()` without an end.
  if (parent && (parent->IsUnder(*this) || parent->destroyed())) {
    Fail("{} can't go under {}", object_.path(), parent->object_.path());
  }
  // `position()` refreshes the pose, so the two fields below can be read as they are. All three
  // must be taken before the parent changes.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation_;
  const Vec3 worldScale = scale_;

  // `siblings()` depends on `parent_`: here it is still the old list, and after the assignment the
  // new one.
  std::erase(siblings(), this);
  parent_ = parent;
  if (parent) parent->object_.scene().Adopt(object_);
  siblings().push_back(this);
  MarkMoved();
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    SetLocalScale(parent ? DividedBy(worldScale, parent->scale()) : worldScale);
  }
  AnnounceNewPlace();
  System::Get<Lifecycle>().RefreshActive(object_);
}

void Transform::AnnounceNewPlace() const {
  for (const Object* object : object_.Subtree()) {
    // Loops over a copy, so that a callback may change the list of watchers.
    for (Component* watcher : std::vector(object->transform_.watchers_)) watcher->OnParentChanged();
  }
}

int Transform::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  if (destroyed()) return;
  std::vector<Transform*>& list = siblings();
  std::erase(list, this);
  // Clamped after the removal: in A, B, C, moving A to 5 leaves B, C, clamps to 2 and gives B, C,
  // A.
  list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
  AnnounceNewPlace();
}

bool Transform::IsUnder(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
  return object_.scene().Follow(path.starts_with('/') ? nullptr : &object_.transform(), path);
}

}  // namespace engine
