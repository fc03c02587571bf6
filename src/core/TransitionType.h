/*
 * Names the screen effects that `TransitionModule::GetTransition` can look up.
 */
#pragma once

enum class TransitionType {
  CIRCLE,
  DOORS_HORIZONTAL,
  SWIPE_LEFT,
  SWIPE_RIGHT,
  SWIPE_UP,
  SWIPE_DOWN,
  PRETTY_LITTLE_CIRCLES,
};
