#pragma once

#include <istream>
#include <string>
#include <vector>

/// Lines of `FRAME ACTION VALUE [PLAYER]`. A value holds from that frame, counted from 0, until the action's next line.
class InputScript {
 public:
  InputScript() = default;
  /// Throws "name:line: message" for a line that it can't use.
  InputScript(std::istream& text, const std::string& name);

  /// Call it before each frame.
  void Apply(int frame);
  /// The frame of the last line; 0 without any.
  int lastFrame() const { return lines_.empty() ? 0 : lines_.back().frame; }

 private:
  struct Line {
    int frame = 0;
    std::string action;
    float value = 0;
    int player = 0;
  };

  std::vector<Line> lines_;
  size_t next_ = 0;
};
