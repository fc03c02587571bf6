/*
 * Adds and subtracts the sides of pipe pieces as angles in degrees, and folds the sums back onto
 * the enumerators. Content gives a side by name, and two parallel tables turn that name into its
 * value.
 */
#include "minigames/pipes/PipePuzzleHelper.h"

#include <array>
#include <string_view>

using namespace engine;

namespace {

// Runs in step with sideNames: an index found among the names picks the value here, so both need
// the same order.
constexpr std::array sides{PipePuzzle_Direction::UP, PipePuzzle_Direction::RIGHT, PipePuzzle_Direction::DOWN,
                           PipePuzzle_Direction::LEFT};
constexpr std::array<std::string_view, 4> sideNames{"UP", "RIGHT", "DOWN", "LEFT"};

/// Back into {-90, 0, 90, 180}.
PipePuzzle_Direction Wrapped(int degrees) {
  // The remainder of a negative number is negative in C++, hence the added turn: RIGHT plus RIGHT
  // is -180, which becomes 180, DOWN.
  int angle = ((degrees % 360) + 360) % 360;
  // RIGHT is stored as -90, so 270 would match no enumerator.
  if (angle == 270) angle = -90;
  return static_cast<PipePuzzle_Direction>(angle);
}

int DegreesOf(PipePuzzle_Direction direction) { return static_cast<int>(direction); }

}  // namespace

namespace PipePuzzleHelper {

PipePuzzle_Direction GetLocalToWorldPoint(PipePuzzle_Direction point, PipePuzzle_Direction orientation) {
  return Wrapped(DegreesOf(point) + DegreesOf(orientation));
}

PipePuzzle_Direction GetWorldToLocalPoint(PipePuzzle_Direction point, PipePuzzle_Direction orientation) {
  return Wrapped(DegreesOf(point) - DegreesOf(orientation));
}

PipePuzzle_Direction GetNextOrientation(PipePuzzle_Direction orientation, bool clockwise) {
  if (std::ranges::find(sides, orientation) == sides.end()) return PipePuzzle_Direction::UP;
  return Wrapped(DegreesOf(orientation) + (clockwise ? -90 : 90));
}

PipePuzzle_Direction GetOppositeDirection(PipePuzzle_Direction point) {
  using enum PipePuzzle_Direction;
  switch (point) {
    case RIGHT:
      return LEFT;
    case LEFT:
      return RIGHT;
    case DOWN:
      return UP;
    default:
      return DOWN;
  }
}

float AngleOf(PipePuzzle_Direction direction) { return static_cast<float>(DegreesOf(direction)); }

}  // namespace PipePuzzleHelper

void engine::Codec<PipePuzzle_Direction>::Read(PipePuzzle_Direction& value, const Node& node, Reader& reader) {
  // A negative index leaves the value as it was.
  const int index = reader.ReadChoice(node, sideNames);
  if (index >= 0) value = sides.at(index);
}
