/*
 * Names the waits as compile-time constants, so that a sequence can co_await one without building
 * it. Ten are fixed lengths from 0.1 to 5 seconds; the last two end at a point in the engine's
 * loop instead.
 */
#pragma once

#include "engine/scene/Sequence.h"

/// The waits that sequences use most: `co_await Yields::WaitForASec`. They count scaled time.
namespace Yields {

inline constexpr engine::Wait WaitFor0_1Sec = engine::WaitSeconds(0.1f);
inline constexpr engine::Wait WaitFor0_2Sec = engine::WaitSeconds(0.2f);
inline constexpr engine::Wait WaitForASec = engine::WaitSeconds(1);
inline constexpr engine::Wait WaitForASemiSec = engine::WaitSeconds(0.5f);
inline constexpr engine::Wait WaitForAQuarterSec = engine::WaitSeconds(0.25f);
// Lasts three quarters of a second: 0.25 longer than WaitForASemiSec and 0.25 shorter than
// WaitForASec.
inline constexpr engine::Wait WaitForThreeThirdSec = engine::WaitSeconds(0.75f);
inline constexpr engine::Wait WaitFor2Secs = engine::WaitSeconds(2);
inline constexpr engine::Wait WaitFor3Secs = engine::WaitSeconds(3);
inline constexpr engine::Wait WaitFor4Secs = engine::WaitSeconds(4);
inline constexpr engine::Wait WaitFor5Secs = engine::WaitSeconds(5);
inline constexpr engine::Wait WaitForPhysicsStep = engine::NextPhysicsStep;
inline constexpr engine::Wait WaitForFrameEnd = engine::EndOfFrame;

}  // namespace Yields
