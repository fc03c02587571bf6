/*
 * Fills a table keyed by class with 150 answers, then asks for them all again.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/base/TypeTable.h"

namespace {

using namespace engine;

// Each N makes a class of its own, so one template gives as many keys as the table needs.
template <int N>
struct Kind {};

template <int... N>
std::array<const std::type_info*, sizeof...(N)> KindsOf(std::integer_sequence<int, N...> /*numbers*/) {
  return {&typeid(Kind<N>)...};
}

TEST(TypeTable, KeepsEveryAnswerAsItGrowsAndMakesEachOnce) {
  // Enough classes for the table to grow twice.
  const auto kinds = KindsOf(std::make_integer_sequence<int, 150>());
  TypeTable<int> table;
  int made = 0;
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < kinds.size(); ++i) {
      const int answer = table.Get(*kinds[i], [&] {
        ++made;
        return static_cast<int>(i) * 7;
      });
      ASSERT_EQ(answer, static_cast<int>(i) * 7) << "class " << i << " in round " << round;
    }
  }
  // The second round must find its answers, so the maker runs 150 times and not 300.
  EXPECT_EQ(made, static_cast<int>(kinds.size()));
}

}  // namespace
