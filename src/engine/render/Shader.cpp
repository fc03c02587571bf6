#include "engine/render/Shader.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct ShaderGlobals : System {
  ShaderValues values;
};

/// Splices in the shaders named by `#include "name"` lines. These can't include others in turn.
std::string WithIncludes(std::string_view text, Problems& problems) {
  constexpr std::string_view directive = "#include \"";
  std::string source;
  for (size_t at; (at = text.find(directive)) != std::string_view::npos;) {
    // What is appended to source isn't searched again, which is why an include within an included
    // text stays as it is.
    source += text.substr(0, at);
    text.remove_prefix(at + directive.size());
    const std::string_view name = text.substr(0, text.find('"'));
    // Skips the closing quote too. If that is missing, the name runs to the end of the text, and
    // the limit keeps the skip from passing it.
    text.remove_prefix(std::min(name.size() + 1, text.size()));
    const std::optional<std::string> included = Content::ReadText(fmt::format("shaders/{}.glsl", name));
    if (!included) problems.Add("there is no shader '{}' to include", name);
    source += included.value_or("");
  }
  return source.append(text);
}

bool HasLine(std::string_view text, std::string_view line) {
  for (size_t at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) {
    const size_t end = at + line.size();
    // Asks for a whole line, so a longer word or an indent doesn't match; a '\r' allows for
    // Windows line ends.
    if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\n' || text[end] == '\r')) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> FlagsIn(std::string_view source) {
  constexpr std::string_view declaration = "uniform bool ";
  std::vector<std::string> flags;
  for (size_t at; (at = source.find(declaration)) != std::string_view::npos;) {
    source.remove_prefix(at + declaration.size());
    // From "uniform bool lit;" this takes "lit".
    flags.emplace_back(source.substr(0, source.find(';')));
  }
  return flags;
}

}  // namespace

ENGINE_SYSTEM(ShaderGlobals);

void ShaderValues::SetVectors(std::string_view name, std::span<const Vec4> values) {
  // Replaces the whole list, so a shorter one leaves nothing of the old behind.
  numbers_[std::string(name)].assign(values.begin(), values.end());
}

void ShaderValues::SetTexture(std::string_view name, AssetPtr<Texture> texture) {
  textures_[std::string(name)] = std::move(texture);
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
  const std::span<const Vec4> values = GetVectors(name);
  return values.empty() ? Vec4(0) : values.front();
}

// The span looks into the stored list and holds only until that name is set again.
std::span<const Vec4> ShaderValues::GetVectors(std::string_view name) const {
  const auto found = numbers_.find(name);
  return found == numbers_.end() ? std::span<const Vec4>() : found->second;
}

Texture* ShaderValues::GetTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second.get();
}

void Shader::Describe(Type<Shader>& type) {
  type.Files("shaders", ".glsl", [](Shader& shader, std::string_view text, Problems& problems) {
    shader.source_ = WithIncludes(text, problems);
    shader.flags_ = FlagsIn(shader.source_);
    shader.keepsAlpha_ = HasLine(text, "#pragma keeps_alpha");
  });
}
ENGINE_ASSET(Shader);

ShaderValues& Shader::globals() { return System::Get<ShaderGlobals>().values; }

}  // namespace engine
