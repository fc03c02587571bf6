#pragma once

#include "engine/scene/Component.h"

/// In the first scene: gives the window the size and full-screen state that the player last applied.
class RestoreDisplayMode : public engine::Component {
 private:
  void OnCreate() override;
};
