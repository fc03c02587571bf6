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

/// The length of a physics step, 0.02 unless changed. Read it where it is needed rather than keep a copy: it changes.
float step();
/// Holds from the next step on, also when called inside one. Scaled time decides how many steps a frame runs, so a
/// step shortened with the time scale (0.00375 s at 0.1875) still comes 50 times a real second.
void SetStep(float seconds);
bool inStep();
/// How far this frame lies past the last physics step, as a share of a step: in [0, 1).
float stepFraction();

/// At 0 physics steps and scaled time stop; frames go on. A change shows from the next frame.
float scale();
void SetScale(float scale);

}  // namespace engine::Time
