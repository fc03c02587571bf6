/*
 * Hands the shaders two colours, a start time and a flag once, instead of a new value each frame;
 * the sequence then merely waits for the duration and lowers the flag.
 */
#include "core/FadingBobo.h"

#include "engine/content/Type.h"
#include "engine/render/Shader.h"

using namespace engine;

void FadingBobo::Describe(Type<FadingBobo>& type) {
  type.Action("ToBlack", &FadingBobo::ToBlack).Action("ToWhite", &FadingBobo::ToWhite);
}
ENGINE_COMPONENT(FadingBobo);

Sequence FadingBobo::_Fade(Color from, Color to, float duration) {
  ShaderValues& globals = Shader::globals();
  globals.SetFlag("_FADING", true);
  globals.SetColor("_FadingFrom", from);
  globals.SetColor("_FadingTo", to);
  globals.SetFloat("_FadingStart", Time::now());
  co_await WaitSeconds(duration);
  globals.SetFlag("_FADING", false);
}
