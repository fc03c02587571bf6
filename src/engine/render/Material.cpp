/*
 * Tells the content system how to read a material, either from a block of fields or from a
 * colour's name alone. In a block, the shader's values are taken out first and the rest is read as
 * described fields.
 */
#include "engine/render/Material.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// A number, a list of up to four, or a colour.
Vec4 ReadValue(const Node& node, Reader& reader) {
  // What isn't given stays 0, so a lone 0.5 becomes 0.5, 0, 0, 0.
  Vec4 value(0);
  if (node.isList()) {
    reader.ReadNumbers(node, {&value.x, 4}, 1);
  } else if (const std::optional<Color> color = Content::ParseColor(node.text)) {
    value = color->vec();
  } else {
    reader.Read(node, value.x);
  }
  return value;
}

/// Keys that start with an underscore are the shader's values.
void ReadMaterial(Material& material, const Node& node, Reader& reader) {
  // A copy, because the shader's entries are removed from it: they are not among the described
  // fields that `ReadFields` is given.
  Node fields = node;
  std::erase_if(fields.items, [&](const Node& entry) {
    if (entry.key.starts_with('_')) material.SetVector(entry.key, ReadValue(entry, reader));
    return entry.key.starts_with('_');
  });
  reader.ReadFields(TypeOf<Material>(), &material, fields);
}

bool MakeOfColor(Material& material, std::string_view name) {
  const std::optional<Color> color = Content::ParseColor(name);
  if (color) material.color = *color;
  return color.has_value();
}

}  // namespace

void Material::Describe(Type<Material>& type) {
  type.Field("color", &Material::color)
      .Field("shader", &Material::shader)
      .Field("texture", &Material::texture)
      .Field("textureOffset", &Material::textureOffset)
      .Field("textureScale", &Material::textureScale)
      .Field("textures", &Material::textures_)
      .Field("blend", &Material::blend)
      .ReadWith(ReadMaterial)
      .Provided(MakeOfColor);
}
ENGINE_ASSET(Material);

}  // namespace engine
