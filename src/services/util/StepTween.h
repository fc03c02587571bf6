#pragma once

#include "engine/scene/Component.h"

/// Calls `apply` once a physics step with t rising to exactly 1, and waits for each of those steps.
engine::Sequence OverPhysicsSteps(float seconds, engine::Callback<void(float)> apply);
