#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

class Texture;
struct GpuProgram;

/// Values for a shader's uniforms, by name. A flag is 0 or 1, and what was never set reads as 0.
class ShaderValues {
 public:
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetFlag(std::string_view name, bool on) { SetFloat(name, on ? 1 : 0); }
  void SetColor(std::string_view name, Color value) { SetVector(name, value.vec()); }
  void SetVector(std::string_view name, Vec4 value) { SetVectors(name, {&value, 1}); }
  void SetVectors(std::string_view name, std::span<const Vec4> values);
  void SetTexture(std::string_view name, AssetPtr<Texture> texture);

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  bool GetFlag(std::string_view name) const { return GetFloat(name) != 0; }
  Vec4 GetVector(std::string_view name) const;
  std::span<const Vec4> GetVectors(std::string_view name) const;
  Texture* GetTexture(std::string_view name) const;
  bool hasValues() const { return !numbers_.empty() || !textures_.empty(); }

 protected:
  std::map<std::string, std::vector<Vec4>, std::less<>> numbers_;
  std::map<std::string, AssetPtr<Texture>, std::less<>> textures_;
};

/// shaders/NAME.glsl, which defines `vec4 Shade(vec4 color)`. See docs/art.md.
class Shader : public Asset {
 public:
  static void Describe(Type<Shader>& type);
  /// What every shader sees, unless its material has a value of the same name. They last for the run.
  static ShaderValues& globals();

  const std::string& source() const { return source_; }
  /// It says `#pragma keeps_alpha` when it leaves the alpha of a colour as it is, as long as its material sets no
  /// values of its own. What it paints opaque may then hide what it covers.
  bool keepsAlpha() const { return keepsAlpha_; }

 private:
  friend class Gpu;

  std::string source_;
  std::vector<std::string> flags_;  ///< Its `uniform bool`s.
  bool keepsAlpha_ = false;
  /// Compiled once for each setting of the flags, so that what is switched off costs nothing.
  mutable std::map<std::vector<bool>, std::shared_ptr<GpuProgram>> variants_;
};

}  // namespace engine
