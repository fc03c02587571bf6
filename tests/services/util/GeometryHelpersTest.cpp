/*
 * Checks the edge cases of the angle, rounding, direction and digit helpers, with no world needed.
 */
#include <gtest/gtest.h>

#include "services/util/EulerClamp.h"
#include "services/util/MathHelpers.h"
#include "services/util/VeskHelpers.h"

namespace {

TEST(GeometryHelpersTest, AnAngleRangeMayRunThroughZero) {
  // The range is the 20 degrees across zero. Angles outside go to the nearer end, 340 to 350 and
  // 20 to 10; 180 is equally far from both and goes to 10.
  const EulerClamp range{350, 10};
  for (const auto [angle, expected] : {std::pair{5.f, 5.f}, {-5, 355}, {20, 10}, {340, 350}, {180, 10}, {725, 5}}) {
    EXPECT_FLOAT_EQ(range.Clamp(angle), expected) << angle;
  }
}

TEST(GeometryHelpersTest, HalvesRoundToTheEvenMultiple) {
  // A multiple of 0 leaves the value as it is.
  for (const auto [value, multiple, expected] :
       {std::array{2.5f, 1.f, 2.f}, {3.5f, 1, 4}, {7, 5, 5}, {-2.5f, 1, -2}, {7, 0, 7}}) {
    EXPECT_EQ(MathHelpers::RoundToNearestMultiple(value, multiple), expected) << value;
  }
}

TEST(GeometryHelpersTest, DirectionsRunClockwiseFromUp) {
  EXPECT_TRUE(MathHelpers::ApproximateVector2(MathHelpers::AngleToDirection(90), {1, 0}, 1e-5f));
}

TEST(GeometryHelpersTest, ConcatJoinsDigitsAndEndsForTheLargestNumber) {
  EXPECT_EQ(VeskHelpers::Concat(12, 345), 12345);
  EXPECT_EQ(VeskHelpers::Concat(7, 0), 7);
  // The next power of ten above INT32_MAX doesn't fit in 32 bits, so counting digits that way in
  // an int would overflow.
  EXPECT_EQ(VeskHelpers::Concat(0, INT32_MAX), INT32_MAX);
}

}  // namespace
