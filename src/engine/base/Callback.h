#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

template <class Signature>
class Callback;

/// A stored function that may replace or clear itself while it runs. Calling an empty one throws.
/// Copies share the function, and compare equal. One that outlives its captures should capture a `Ref`.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
  Callback(Function function)
      : function_(new Function(std::move(function)), [](void* stored) { delete static_cast<Function*>(stored); }),
        call_([](void* stored, Args... args) -> Result {
          return static_cast<Result>((*static_cast<Function*>(stored))(std::forward<Args>(args)...));
        }) {}

  explicit operator bool() const { return function_ != nullptr; }
  Result operator()(Args... args) const {
    if (!function_) throw GameError("an empty callback was called");
    const std::shared_ptr<void> running = function_;
    return call_(running.get(), std::forward<Args>(args)...);
  }
  friend bool operator==(const Callback& a, const Callback& b) { return a.function_ == b.function_; }

 private:
  std::shared_ptr<void> function_;
  Result (*call_)(void*, Args...) = nullptr;
};

}  // namespace engine
