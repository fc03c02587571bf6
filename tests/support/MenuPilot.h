#pragma once

#include <string_view>

#include "support/Playthrough.h"

/// Works the title and pause menus of a `Playthrough` with the first player's keys. Items go by their objects' names.
class MenuPilot {
 public:
  explicit MenuPilot(Playthrough& play) : play_(play) {}

  /// Waits for the title, and presses a key if the logo asks for one.
  void PassLogo();
  void Pause();
  void Select(std::string_view item);
  void Press(std::string_view item);
  /// Negative steps go left.
  void Slide(std::string_view item, int steps);
  void Back();
  /// Answers the question that is coming up, and waits for it to close.
  void Answer(bool yes);
  /// From play, by the pause menu to the title and back through Continue, until `scene` is loaded again.
  void QuitAndContinue(std::string_view scene);

 private:
  void WaitForInput();

  Playthrough& play_;
};
