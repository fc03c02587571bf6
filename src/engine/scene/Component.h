#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Time.h"

namespace engine {

class Collider;
class Problems;
struct Contact;
struct TypeInfo;
template <class T>
class Type;  // Defined in engine/content/Type.h, which the source file with `Describe` includes.

/// One behaviour of an object. A class derives from this, declares `static void Describe(Type<T>&)` and registers
/// with `ENGINE_COMPONENT(T)` in its source file.
class Component : public Entity {
 public:
  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const TypeInfo& typeInfo() const { return *typeInfo_; }
  std::string DebugName() const final;

  /// Gates `OnStart`, `OnUpdate`, `OnPhysicsStep` and `OnAfterFrame`, and nothing else.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool activeAndEnabled() const { return enabled_ && object_->active(); }

  /// Runs the sequence to its first wait. It ends with this component, or when the object is deactivated.
  RunningSequence StartSequence(Sequence sequence);
  void StopAllSequences();
  /// Calls `function` after `seconds` of scaled time, as a sequence of this component.
  RunningSequence CallAfter(float seconds, Callback<void()> function);

  /// Destroys this component alone, at the end of the frame.
  void DestroyComponent();

  // The engine calls the rest. A disabled component still gets them.

  /// After the whole scene is built and linked, on inactive objects too; or inside the call that adds or instantiates.
  virtual void OnCreate() {}
  /// Once, when first active and enabled, before the first update.
  virtual void OnStart() {}
  /// On becoming, and ceasing to be, both active and enabled; creation and destruction count.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnDestroy() {}

  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  /// A renderer on the same object came into, or left, the view of the cameras.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  /// After `WatchTransform`: the world pose changed. Not sent again until the pose has been read, and sent in the
  /// middle of the change, so only take note.
  virtual void OnTransformChanged() {}
  /// After `WatchTransform`: the object or an ancestor got another parent or sibling index.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}
  /// An animator has written to described fields.
  virtual void OnFieldsChanged() {}
  /// Reports what is wrong with the authored values, once the scene is linked and before any `OnCreate`.
  virtual void Validate(Problems&) const {}

 protected:
  void WatchTransform();

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Sequencer;

  enum class Phase : uint8_t { PhysicsStep, Update, AfterFrame };

  // These three take the component off their list when they are not overridden, so that it costs nothing per frame.
  // They are private so that an override can't call them.
  virtual void OnPhysicsStep() { Skip(Phase::PhysicsStep); }
  virtual void OnUpdate() { Skip(Phase::Update); }
  virtual void OnAfterFrame() { Skip(Phase::AfterFrame); }
  void Skip(Phase phase) { skippedPhases_ |= 1 << static_cast<int>(phase); }

  Object* object_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  std::vector<SequenceRun*> sequences_;
  bool enabled_ = true;
  bool created_ = false;
  bool awake_ = false;  ///< From the end of `OnCreate` until destruction.
  bool started_ = false;
  bool live_ = false;  ///< Between `OnEnabled` and `OnDisabled`.
  uint8_t listedPhases_ = 0;
  uint8_t skippedPhases_ = 0;
};

}  // namespace engine
