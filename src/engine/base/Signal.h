#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

/// Names one subscription, for subscribers that are not entities. 0 is none.
using Subscription = uint32_t;

/// What all signals share. Content and cloning see a signal only through this.
class SignalBase {
 public:
  /// Calls something on the subscriber with the raised arguments, which it may ignore.
  using Handler = Callback<void(Entity* subscriber, const void* arguments)>;

  void Remove(Subscription subscription);
  /// Drops every subscription of `subscriber`.
  void RemoveAll(const Entity* subscriber);
  void Clear() { slots_.clear(); }
  /// True when no living subscriber is left.
  bool empty() const;

  /// Adds a binding authored in content. These, unlike subscriptions made by code, go with a clone.
  void AddAuthored(EntityId target, Handler handler);
  void CopyAuthored(const SignalBase& original, const Callback<EntityId(EntityId)>& counterpart);

 protected:
  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }
  Subscription Subscribe(EntityId subscriber, Handler handler, MethodKey method = {});
  void Unsubscribe(EntityId subscriber, MethodKey method);
  void Call(const void* arguments);

 private:
  struct Slot {
    Subscription subscription = 0;
    EntityId subscriber;
    Handler handler;
    MethodKey method{};
    bool authored = false;

    bool dead() const { return subscriber.serial != 0 && !subscriber.FindAlive(); }
  };

  std::vector<Slot> slots_;
};

/// An event with any number of subscribers, called in the order they subscribed. Raising calls those who were
/// subscribed when it began and are still alive; a fault in one doesn't stop the rest.
/// A subscriber takes either all of the arguments or none. As a described field, content can bind it to actions.
template <class... Args>
class Signal : public SignalBase {
 public:
  /// Subscribes a method, or any function, for as long as `subscriber` lives.
  template <class Subscriber, class Function>
  Subscription Add(Subscriber* subscriber, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      const auto call = [subscriber, function](Entity*, const void* raised) { Invoke(raised, function, subscriber); };
      return Subscribe(subscriber->entityId(), call, KeyOf(function));
    } else {
      return Subscribe(subscriber->entityId(), Wrap(std::move(function)));
    }
  }
  /// Subscribes a function until it is removed.
  template <class Function>
  Subscription Add(Function function) {
    return Subscribe({}, Wrap(std::move(function)));
  }

  using SignalBase::Remove;
  /// Drops the latest subscription of this method, if there is one.
  template <class Method>
  void Remove(const Entity* subscriber, Method method) {
    Unsubscribe(subscriber->entityId(), KeyOf(method));
  }

  void Raise(Args... args) {
    const Arguments arguments{args...};
    Call(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Function, class... Self>
  static void Invoke(const void* raised, Function& function, Self... self) {
    if constexpr (std::is_invocable_v<Function&, Self..., Args&...>) {
      std::apply([&](Args&... args) { std::invoke(function, self..., args...); },
                 *static_cast<const Arguments*>(raised));
    } else {
      std::invoke(function, self...);
    }
  }
  template <class Function>
  static Handler Wrap(Function function) {
    return [function = std::move(function)](Entity*, const void* raised) mutable { Invoke(raised, function); };
  }
};

}  // namespace engine
