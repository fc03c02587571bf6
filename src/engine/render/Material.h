#pragma once

#include "engine/render/Shader.h"

namespace engine {

/// How triangles are painted. Wherever content names a material it may name a colour instead.
/// Materials that differ only in colour and texture offset are drawn in one batch.
class Material : public Asset, public ShaderValues {
 public:
  enum class Blend { Alpha, Add, Multiply, Replace };

  static void Describe(Type<Material>& type);

  AssetPtr<Material> Copy() const { return std::make_shared<Material>(*this); }

  Color color;              ///< Multiplies the mesh's own colours.
  AssetPtr<Shader> shader;  ///< Unset: "paper" in the world and "plain" on the screen.
  AssetPtr<Texture> texture;
  Vec2 textureOffset{0};
  Vec2 textureScale{1};
  Blend blend = Blend::Alpha;
};

}  // namespace engine
