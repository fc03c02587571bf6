#pragma once

#include <string>
#include <vector>

#include "characters/face/NewMouth.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

struct MouthClass {
  static void Describe(engine::Type<MouthClass>& type);

  engine::AssetPtr<engine::Mesh> mesh;
  std::vector<engine::AssetPtr<engine::Material>> materials;
  bool FlipY = false;
  NewMouth::MouthBehavior Behavior = NewMouth::MouthBehavior::CLOSE;
};

/// Three mouths, which between them serve every expression.
class MouthSO : public engine::Asset {
 public:
  using MouthBehavior = NewMouth::MouthBehavior;

  static void Describe(engine::Type<MouthSO>& type);

  /// With the `Behavior` of that expression.
  MouthClass GetClass(expressionEnum expression) const;

  std::string Name = "New Eyes Set";
  MouthClass MouthNeutral, MouthHappy, MouthSad;
  bool overrideMouthBehavior = false;  ///< Use the behaviours below in place of the usual ones.
  MouthBehavior behavior_closed{}, behavior_cute{}, behavior_excited{}, behavior_happy{}, behavior_mad{},
      behavior_none{}, behavior_passive{}, behavior_surprised{}, behavior_sad{}, behavior_desperate{}, behavior_angry{};
};
