/*
 * Holds one set of eyes per expression, each with a mesh, materials and a symmetry flag, and picks
 * the set for a given expression. `Eyes` asks for a set when its expression changes and applies it
 * to its renderers.
 */
#include "characters/face/EyesAsset.h"

#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

using namespace engine;

void EyesClass::Describe(Type<EyesClass>& type) {
  type.Shorthand("Mesh")
      .Field("Mesh", &EyesClass::Mesh)
      .Field("Material", &EyesClass::Material)
      .Field("symmetry", &EyesClass::symmetry);
}

// Each set is required, `eyesNone` among them because the lookup falls back on it; only the name
// may be left out.
void EyesAsset::Describe(Type<EyesAsset>& type) {
  type.Field("Name", &EyesAsset::Name)
      .Required("eyesNone", &EyesAsset::eyesNone)
      .Required("eyesClosed", &EyesAsset::eyesClosed)
      .Required("eyesSurprised", &EyesAsset::eyesSurprised)
      .Required("eyesHappy", &EyesAsset::eyesHappy)
      .Required("eyesMad", &EyesAsset::eyesMad)
      .Required("eyesCute", &EyesAsset::eyesCute)
      .Required("eyesPassive", &EyesAsset::eyesPassive)
      .Required("eyesExcited", &EyesAsset::eyesExcited)
      .Required("eyesSad", &EyesAsset::eyesSad)
      .Required("eyesDesperate", &EyesAsset::eyesDesperate)
      .Required("eyesAngry", &EyesAsset::eyesAngry);
}
ENGINE_ASSET(EyesAsset);

// Returns a reference into this asset, not a copy, so it is valid only as long as the asset is.
const EyesClass& EyesAsset::GetClass(expressionEnum expression) const {
  using enum expressionEnum;
  switch (expression) {
    case surprised:
      return eyesSurprised;
    case happy:
      return eyesHappy;
    case mad:
      return eyesMad;
    case cute:
      return eyesCute;
    case passive:
      return eyesPassive;
    case closed:
      return eyesClosed;
    case excited:
      return eyesExcited;
    case sad:
      return eyesSad;
    case desperate:
      return eyesDesperate;
    case angry:
      return eyesAngry;
    // Takes `none` and any value without a case, so the lookup gives a set for every input. An
    // expression added to the enum shows `eyesNone` until it gets a case here.
    default:
      return eyesNone;
  }
}
