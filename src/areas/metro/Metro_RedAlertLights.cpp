/*
 * Pulses a group of lamps in step by giving them one shared material and changing only its alpha.
 * They start hidden with the component disabled; LaunchRedAlert turns on both, and SetBlackMat
 * swaps the material and stops the updates while leaving the lamps' visibility as it was.
 */
#include "areas/metro/Metro_RedAlertLights.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

using namespace engine;
using Self = Metro_RedAlertLights;

void Self::Describe(Type<Self>& type) {
  type.Required("meshRenderers", &Self::meshRenderers)
      .Required("mat_black", &Self::mat_black)
      .Field("redAlpha_min", &Self::redAlpha_min)
      .Field("redAlpha_max", &Self::redAlpha_max)
      .Field("speed", &Self::speed)
      .Action("LaunchRedAlert", &Self::LaunchRedAlert)
      .Action("SetBlackMat", &Self::SetBlackMat);
}
ENGINE_COMPONENT(Metro_RedAlertLights);

void Self::Validate(Problems& problems) const {
  // OnStart takes the first light without checking, so the list must not be empty.
  if (meshRenderers.empty()) problems.Add("the alert needs at least one light");
  if (redAlpha_min > redAlpha_max) problems.Add("redAlpha_min is above redAlpha_max");
}

float Self::PulseAlpha(float time, float speed, float alphaMin, float alphaMax) {
  return alphaMin + PingPong(time * speed, alphaMax - alphaMin);
}

void Self::OnStart() {
  mat_red = meshRenderers.front()->OwnMaterial();
  // Kept as the base colour, from which each update takes everything but the alpha.
  color_red = mat_red->color;
  for (const Ref<MeshRenderer> light : meshRenderers) light->material = mat_red;
  SetRenderers(false);
  SetEnabled(false);
}

void Self::LaunchRedAlert() {
  SetRenderers(true);
  SetEnabled(true);
}

void Self::UpdateRedAlpha() {
  mat_red->color = color_red.WithAlpha(PulseAlpha(Time::now(), speed, redAlpha_min, redAlpha_max));
}

void Self::SetBlackMat() {
  for (const Ref<MeshRenderer> light : meshRenderers) light->material = mat_black;
  SetEnabled(false);
}

void Self::SetRenderers(bool shouldBeEnabled) {
  for (const Ref<MeshRenderer> light : meshRenderers) light->SetEnabled(shouldBeEnabled);
}
