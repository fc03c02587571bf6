#pragma once

#include "engine/scene/Component.h"

/// Calls `apply` once a physics step with t rising to exactly 1, and waits for each of those steps.
engine::Sequence OverPhysicsSteps(float seconds, engine::Callback<void(float)> apply);
/// The same with t rising from 0 and stopping short of 1, for callers that set the end themselves.
engine::Sequence OverSteps(float seconds, engine::Callback<void(float)> apply);
