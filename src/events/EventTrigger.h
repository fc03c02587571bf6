#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NPC;

namespace Bobolulu::Event {

/// An invisible box around its own position, for sequences to wait on. It has no collider; its edges count as inside.
class EventTrigger : public engine::Component {
 public:
  using Group = std::vector<engine::Ref<NPC>>;

  static void Describe(engine::Type<EventTrigger>& type);

  engine::Rect area() const { return engine::Rect::Around(transform().position2(), size); }
  bool IsInside(engine::Ref<engine::Transform> t) const { return area().Contains(t->position2()); }
  bool IsInside(engine::Ref<NPC> npc) const;
  /// All of them are.
  bool IsInside(const Group& npcs) const;

  /// These take whatever `IsInside` does.
  template <class Subject>
  engine::WaitUntil WaitUntilInside(Subject subject) {
    return engine::WaitUntil([self = engine::Ref(this), subject] { return self->IsInside(subject); });
  }
  template <class Subject>
  engine::WaitUntil WaitUntilOutside(Subject subject) {
    return engine::WaitUntil([self = engine::Ref(this), subject] { return !self->IsInside(subject); });
  }

  engine::Vec2 size{0};
};

}  // namespace Bobolulu::Event
