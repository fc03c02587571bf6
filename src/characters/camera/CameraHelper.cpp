/*
 * Works out orthographic sizes, which are half the visible height, taking the larger need of width
 * and height so that both fit.
 */
#include "characters/camera/CameraHelper.h"

#include "characters/camera/CamBounds.h"
#include "engine/platform/Window.h"

using namespace engine;

// At an aspect of 2, a 20 by 8 area gives 0.5 * max(10, 8) = 5.
float CameraHelper::CalculateOrthographicSize(float width, float height) {
  return 0.5f * std::max(width / Window::Get().aspect(), height);
}

float CameraHelper::CalculateOrthographicSize(const Rect& rect) {
  return CalculateOrthographicSize(rect.width(), rect.height());
}

// A zero for the followed side drops out of the maximum, leaving the other side to set the size.
float CameraHelper::CalculateOrthographicSize(const CamBounds& bounds) {
  return CalculateOrthographicSize(bounds.Axis == CamBounds::CamBoundsType::HORIZONTAL ? 0 : bounds.size.x,
                                   bounds.Axis == CamBounds::CamBoundsType::VERTICAL ? 0 : bounds.size.y);
}
