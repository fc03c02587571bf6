#pragma once

#include <cctype>

#include "engine/content/Codec.h"
#include "progress/story/Story.h"

/// Content names a story step as the code does, `when: enterMine`, and never by its number: the number of a step is
/// the table's business alone. Include it where a type that holds a `Story::Index` is described.
template <>
struct engine::Codec<Story::Index> {
  static void Read(Story::Index& value, const Node& node, Reader& reader) {
    if (!node.text.empty() &&
        (std::isdigit(static_cast<unsigned char>(node.text.front())) || node.text.front() == '-')) {
      reader.Error(node, "name the story step, such as `escapeCell`, rather than its number {}", node.text);
      return;
    }
    const int index = reader.ReadChoice(node, detail::enumNames<Story::Index>);
    if (index >= 0) value = static_cast<Story::Index>(index + detail::firstEnumValue);
  }
};
