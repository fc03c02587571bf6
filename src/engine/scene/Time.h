#pragma once

/// The game's clocks, in seconds. They advance by game frames and never read the wall clock.
namespace engine::Time {

inline constexpr float frameLength = 1.f / 60;

/// The scaled length of this frame; inside a physics step, the step's length.
float delta();
float unscaledDelta();
/// Scaled time since the run began; inside a physics step, that step's time.
float now();
float unscaledNow();
int frame();

/// The length of a physics step, 0.02 unless changed.
float step();
void SetStep(float seconds);
bool inStep();
/// How far this frame lies past the last physics step, as a share of a step: in [0, 1).
float stepFraction();

/// At 0 physics steps and scaled time stop; frames go on. A change shows from the next frame.
float scale();
void SetScale(float scale);

}  // namespace engine::Time
