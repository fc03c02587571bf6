#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "engine/scene/Component.h"

class PersistentState;

/// Anything that is saved, by registering in a `PersistentBlock`.
class IPersistentObject {
 public:
  virtual ~IPersistentObject() = default;

  /// Its id within its block.
  virtual std::string PersistentID() const = 0;
  virtual std::unique_ptr<PersistentState> GetPersistentState() const = 0;
  virtual void SetPersistentState(const PersistentState& state) = 0;
  /// The description whose `Saved` fields `PersistentAttributes` captures.
  virtual const engine::TypeInfo& savedType() const = 0;
};

/// What is stored of one object. A subclass describes its fields as `Saved` and registers with `PERSISTENT_STATE`.
class PersistentState {
 public:
  virtual ~PersistentState() = default;

  virtual void From(const IPersistentObject& obj) { PersistentID = obj.PersistentID(); }
  virtual void To(IPersistentObject& obj) const = 0;
  /// Makes the object anew when none of this id is registered, if it can.
  virtual IPersistentObject* New() const { return nullptr; }
  virtual std::string ToString() const;

  std::string PersistentID;
};

/// A state written by hand for objects of the class `T`.
template <class T>
class PersistentStateOf : public PersistentState {
 public:
  void From(const IPersistentObject& obj) final {
    PersistentState::From(obj);
    Capture(dynamic_cast<const T&>(obj));
  }
  void To(IPersistentObject& obj) const final { Apply(dynamic_cast<T&>(obj)); }

 protected:
  virtual void Capture(const T& obj) = 0;
  virtual void Apply(T& obj) const = 0;
};

/// The state that holds, by name, every field that its object describes as `Saved`.
class PersistentAttributes : public PersistentState {
 public:
  static void Describe(engine::Type<PersistentAttributes>& type);

  void From(const IPersistentObject& obj) override;
  void To(IPersistentObject& obj) const override;
  std::string ToString() const override;

  engine::Value::Map Fields;
};

/// The base of a saved object that is no component. A stored state of another class is logged and skipped.
template <class State = PersistentAttributes>
class PersistentClass : public IPersistentObject {
 public:
  std::unique_ptr<PersistentState> GetPersistentState() const override {
    std::unique_ptr<PersistentState> state = std::make_unique<State>();
    state->From(*this);
    return state;
  }
  void SetPersistentState(const PersistentState& state) override {
    if (!dynamic_cast<const State*>(&state))
      return engine::Log::Error("[{}] has another kind of state", PersistentID());
    state.To(*this);
  }
};

/// The base of a saved component. Its id is its object's name.
template <class State = PersistentAttributes>
class PersistentComponent : public engine::Component, public PersistentClass<State> {
 public:
  std::string PersistentID() const override { return object().name(); }
  const engine::TypeInfo& savedType() const override { return typeInfo(); }
};

/// The closed list of classes that a save may name.
namespace PersistentStates {

struct Kind {
  const engine::TypeInfo& (*type)();
  std::unique_ptr<PersistentState> (*make)();
};

bool Register(Kind kind);
/// The state with its class's name. Throws for a class that isn't registered.
engine::Value Pack(const PersistentState& state);
/// Null unless the value is a packed state of a registered class.
std::unique_ptr<PersistentState> Unpack(const engine::Value& packed);

}  // namespace PersistentStates

/// Write it in the state's source file, which includes engine/content/Type.h.
#define PERSISTENT_STATE(T)                     \
  ENGINE_REGISTER(::PersistentStates::Register( \
      {&::engine::TypeOf<T>, []() -> std::unique_ptr<PersistentState> { return std::make_unique<T>(); }}))
