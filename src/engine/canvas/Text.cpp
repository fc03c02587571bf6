/*
 * Shows a text block as a canvas graphic and tells layouts the width or height the text prefers.
 */
#include "engine/canvas/Text.h"

#include "engine/content/Type.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>();
  DescribeText(type);
}
ENGINE_COMPONENT(Text);

std::optional<LayoutSize> Text::Measure(int axis) const {
  return LayoutSize{.preferred = axis == 0 ? preferredWidth() : preferredHeight()};
}

}  // namespace engine
