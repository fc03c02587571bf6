#pragma once

#include <string>
#include <vector>

#include "characters/face/Expression.h"
#include "engine/content/Asset.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

/// The left eye of one expression.
struct EyesClass {
  static void Describe(engine::Type<EyesClass>& type);

  engine::AssetPtr<engine::Mesh> Mesh;
  std::vector<engine::AssetPtr<engine::Material>> Material;
  bool symmetry = false;  ///< The right eye is its mirror image.
};

/// An eye for every expression.
class EyesAsset : public engine::Asset {
 public:
  static void Describe(engine::Type<EyesAsset>& type);

  const EyesClass& GetClass(expressionEnum expression) const;

  std::string Name = "New Eyes Set";
  EyesClass eyesNone, eyesClosed, eyesSurprised, eyesHappy, eyesMad, eyesCute, eyesPassive, eyesExcited, eyesSad,
      eyesDesperate, eyesAngry;
};
