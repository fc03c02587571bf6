#pragma once

#include "engine/scene/Component.h"

/// A tile that is gone once a crate, or any other body that can be stood on, hits it.
class DestructibleTile : public engine::Component {
 private:
  void OnContactEnter(const engine::Contact& contact) override;
};
