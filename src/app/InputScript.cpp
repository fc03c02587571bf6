/*
 * Reads a whole script up front, checks every line, and then feeds the inputs to engine::Input
 * frame by frame.
 */
#include "app/InputScript.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

InputScript::InputScript(std::istream& text, const std::string& name) {
  int number = 0;
  for (std::string written; std::getline(text, written);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line. Blank and comment-only lines
    // are skipped but still counted, so that messages name the right line.
    std::istringstream words(written.substr(0, written.find('#')));
    if ((words >> std::ws).eof()) continue;
    Line line;
    bool valid = words >> line.frame >> line.action >> line.value && line.frame >= 0;
    if (valid && !(words >> std::ws).eof()) valid = words >> line.player && (words >> std::ws).eof();
    if (!valid) engine::Fail("{}:{}: expected FRAME ACTION VALUE [PLAYER]", name, number);
    if (!engine::Input::FindAction(line.action))
      engine::Fail("{}:{}: there is no action '{}'", name, number, line.action);
    if (line.player < 0 || line.player >= engine::Input::playerCount) {
      engine::Fail("{}:{}: there is no player {}", name, number, line.player);
    }
    lines_.push_back(std::move(line));
  }
  // Lines may be written in any order; those for the same frame keep theirs, so the later one is
  // applied last.
  std::ranges::stable_sort(lines_, {}, &Line::frame);
}

// next_ only moves forward, so each line is applied once and frames must be passed in rising
// order. Lines of skipped frames are caught up.
void InputScript::Apply(int frame) {
  for (; next_ < lines_.size() && lines_[next_].frame <= frame; ++next_) {
    engine::Input::Script(lines_[next_].action, lines_[next_].value, lines_[next_].player);
  }
}
