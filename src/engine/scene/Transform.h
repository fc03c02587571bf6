#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Component;
class Object;

/// An object's pose and its place in the tree. Getters without "local" are in world space. Smaller z is nearer.
class Transform final : public Entity {
 public:
  Object& object() const { return object_; }
  std::string DebugName() const override;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEuler() const { return ToEuler(localRotation_); }
  /// About z, in [0, 360).
  float localAngle() const { return localEuler().z; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalAngle(float degrees) { SetLocalRotation(AboutZ(degrees)); }

  Vec3 position() const { return Vec3(localToWorld()[3]); }
  Vec2 position2() const { return Vec2(localToWorld()[3]); }
  /// Under a mirrored parent a turn is mirrored too, so that this is the turn one sees.
  Quat rotation() const;
  /// The product of the scales up the tree, which ignores skew.
  Vec3 scale() const;
  Vec3 euler() const { return ToEuler(rotation()); }
  /// About z, in [0, 360).
  float angle() const { return euler().z; }
  Vec3 right() const { return rotation() * engine::right; }
  Vec3 up() const { return rotation() * engine::up; }
  Vec3 forward() const { return rotation() * engine::forward; }
  void SetPosition(Vec3 position);
  /// Keeps z.
  void SetPosition2(Vec2 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetAngle(float degrees) { SetRotation(AboutZ(degrees)); }
  void SetRight(Vec3 direction);
  void SetUp(Vec3 direction);
  void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

  const Mat4& localToWorld() const {
    if (stale_) Refresh();
    return localToWorld_;
  }
  Vec3 PointToWorld(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
  /// An axis of zero scale gives 0.
  Vec3 PointToLocal(Vec3 world) const;
  Vec3 DirectionToWorld(Vec3 local) const { return rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(rotation()) * world; }

  Transform* parent() const { return parent_; }
  Transform& root();
  /// Copy the list before a loop that adds or moves children.
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const;
  /// Null makes it a root. The object moves into its new parent's scene.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  /// True for `ancestor` itself, too.
  bool IsUnder(const Transform& ancestor) const;
  /// Follows a path such as "Mesh/Face", "../Door" or "/Hall/Lever"; null if it leads nowhere.
  Transform* Find(std::string_view path) const;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Object;
  friend class Scene;

  explicit Transform(Object& object) : object_(object) {}
  void Refresh() const;
  void MarkMoved();
  void AnnounceNewPlace() const;
  std::vector<Transform*>& siblings() const;

  Object& object_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::vector<Component*> watchers_;
  Vec3 localPosition_{0};
  Quat localRotation_ = noRotation;
  Vec3 localScale_{1};
  mutable Mat4 localToWorld_{1};
  mutable Quat rotation_ = noRotation;
  mutable Vec3 scale_{1};
  mutable bool stale_ = true;
};

}  // namespace engine
