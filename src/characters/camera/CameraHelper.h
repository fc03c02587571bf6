#pragma once

#include "engine/base/Math.h"

class CamBounds;

/// The orthographic sizes that frame things on the current screen.
namespace CameraHelper {
float CalculateOrthographicSize(float width, float height);
float CalculateOrthographicSize(const engine::Rect& rect);
/// By its axis.
float CalculateOrthographicSize(const CamBounds& bounds);
}  // namespace CameraHelper
