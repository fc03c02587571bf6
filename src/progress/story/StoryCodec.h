#pragma once

#include <cctype>

#include "engine/content/Codec.h"
#include "progress/story/Story.h"

/// Content names a story step as the code does, `when: enterMine`; a plain number still reads, as older content has it.
/// Include it where a type that holds a `Story::Index` is described.
template <>
struct engine::Codec<Story::Index> {
  static void Read(Story::Index& value, const Node& node, Reader& reader) {
    const bool isNumber =
        !node.text.empty() && (std::isdigit(static_cast<unsigned char>(node.text.front())) || node.text.front() == '-');
    int index = 0;
    if (isNumber) {
      detail::ReadPlain(index, node, reader);
    } else {
      index = reader.ReadChoice(node, detail::enumNames<Story::Index>);
      if (index < 0) return;
      index += detail::firstEnumValue;
    }
    value = static_cast<Story::Index>(index);
  }
};
