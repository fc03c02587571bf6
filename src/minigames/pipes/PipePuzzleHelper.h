#pragma once

#include <span>

#include "engine/content/Codec.h"

/// A side of a pipe piece, or a piece's rotation: an angle in degrees, anticlockwise.
enum class PipePuzzle_Direction { UP = 0, RIGHT = -90, DOWN = 180, LEFT = 90 };

/// The arithmetic of sides and rotations, always back in the four values.
namespace PipePuzzleHelper {

PipePuzzle_Direction GetLocalToWorldPoint(PipePuzzle_Direction point, PipePuzzle_Direction orientation);
PipePuzzle_Direction GetWorldToLocalPoint(PipePuzzle_Direction point, PipePuzzle_Direction orientation);
/// Clockwise goes UP, RIGHT, DOWN, LEFT; a value outside the four gives UP.
PipePuzzle_Direction GetNextOrientation(PipePuzzle_Direction orientation, bool clockwise);
PipePuzzle_Direction GetOppositeDirection(PipePuzzle_Direction point);
float AngleOf(PipePuzzle_Direction direction);

}  // namespace PipePuzzleHelper

/// Content names the sides, since their values are angles.
template <>
struct engine::Codec<PipePuzzle_Direction> {
  static void Read(PipePuzzle_Direction& value, const Node& node, Reader& reader);
};
