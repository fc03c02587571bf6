#pragma once

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// An answer for each class, made the first time it is asked for and kept in a flat table. A hashed map would cost a
/// division and a walk along chained nodes for each question, and some are asked thousands of times a frame.
template <class Answer>
class TypeTable {
 public:
  /// The answer for `type`, which `make` gives the first time.
  template <class Make>
  Answer Get(const std::type_info& type, const Make& make) {
    if (const Slot& slot = SlotFor(&type); slot.type) return slot.answer;
    const Answer answer = make();
    if (2 * (count_ + 1) > slots_.size()) Grow();
    SlotFor(&type) = {&type, answer};
    ++count_;
    return answer;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    Answer answer{};
  };
  static constexpr int firstBits = 6;

  /// Its own slot, or the empty one where it would go.
  Slot& SlotFor(const std::type_info* type) {
    const size_t mask = slots_.size() - 1;
    // Fibonacci hashing: the top bits of the product mix all of the address.
    size_t i = static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15u) >> (64 - bits_));
    while (slots_[i].type && slots_[i].type != type) i = (i + 1) & mask;
    return slots_[i];
  }

  void Grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
    ++bits_;
    for (const Slot& slot : old) {
      if (slot.type) SlotFor(slot.type) = slot;
    }
  }

  int bits_ = firstBits;
  std::vector<Slot> slots_ = std::vector<Slot>(size_t{1} << firstBits);
  size_t count_ = 0;
};

}  // namespace engine
