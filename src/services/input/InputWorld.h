#pragma once

/// The game's input actions, by their ids in data/input/actions.yaml.
enum class InputWorld {
  Horizontal = 0,
  Jump = 1,
  Action = 3,
  Roll = 4,
  Dialogue = 5,
  Restart = 6,
  Pause = 21,
  Inventory_Hat = 26,
  Inventory_Objects = 27,
  Down = 30,
  Quit = 31,
  Vertical = 33,
  UI_Horizontal = 34,
  UI_Vertical = 35,
  UI_Submit = 36,
  UI_Cancel = 37,
  UI_OpenMenu = 38,
  Confirm = 39,
  UI_Apply = 40,
  UI_Next = 42,
  UI_Previous = 43,
};
