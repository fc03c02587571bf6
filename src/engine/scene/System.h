#pragma once

#include <memory>
#include <typeinfo>

namespace engine {

/// A module's state for one run, and its part in the frame. `ENGINE_SYSTEM(T)` has the engine make a `T` at the start
/// of every run. Within a phase systems run in the order of their names. They outlive every object.
class System {
 public:
  virtual ~System() = default;

  /// The running engine's `T`. A constructor may ask for another system, which is then made first and goes last.
  template <class T>
  static T& Get() {
    return instance<T> ? *instance<T> : static_cast<T&>(Make(typeid(T)));
  }

  // A frame, in order.
  /// Before anything else: read input, advance the audio clock.
  virtual void BeginFrame() {}
  /// Before each step's `OnPhysicsStep`s.
  virtual void BeginStep() {}
  /// After them: solve, write back, deliver contacts.
  virtual void Step() {}
  /// After the frame's steps, even if there were none, and before `OnUpdate`.
  virtual void AfterSteps() {}
  /// After updates and sequences, and before `OnAfterFrame`.
  virtual void Animate() {}
  /// After `OnAfterFrame`: particles, layout, following sounds.
  virtual void Settle() {}
  virtual void UpdateVisibility() {}
  /// After destruction and scene changes: the frame's picture is final. Then come the end-of-frame sequences.
  virtual void Present() {}

  /// For `ENGINE_SYSTEM`.
  template <class T>
  static bool Register() {
    return Register({typeid(T), []() -> System* { return instance<T> = new T; }, [] { instance<T> = nullptr; }});
  }
  struct Kind {
    const std::type_info& type;
    System* (*make)();
    void (*forget)();
  };

 private:
  friend class Engine;

  template <class T>
  static inline T* instance = nullptr;

  static bool Register(Kind kind);
  static System& Make(const std::type_info& type);
};

/// For `ENGINE_AT_STARTUP`.
bool RegisterStartupHook(const char* name, void (*hook)());

}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)
#define ENGINE_REGISTER(...) [[maybe_unused]] static const bool ENGINE_JOIN(engineRegistered, __COUNTER__) = __VA_ARGS__

#define ENGINE_SYSTEM(T) ENGINE_REGISTER(::engine::System::Register<T>())

/// Runs `function` at the start of every run, before the first scene, in the order of the functions' names.
/// One process may hold many runs, as tests do: static game state is reset here.
#define ENGINE_AT_STARTUP(function) ENGINE_REGISTER(::engine::RegisterStartupHook(#function, function))
