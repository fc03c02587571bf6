#include "app/StartPoint.h"

#include <span>

#include "engine/scene/Scenes.h"

namespace {

/// FNV-1a.
template <class T>
void Mix(uint64_t& hash, const T& value) {
  for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
    hash = (hash ^ static_cast<uint64_t>(byte)) * 0x100000001b3;
  }
}

}  // namespace

void StartPoint::Enter(engine::Engine& game) const {
  game.Start(scene);
  engine::Object* player = engine::Scenes::Find("/Bobo");
  if (at && !player) engine::Fail("{} has no player to place", scene);
  if (at) player->transform().SetPosition2(*at);
}

int CurrentStoryIndex() { return 0; }

uint64_t HashOfGameState() {
  uint64_t hash = 0xcbf29ce484222325;
  for (const engine::Scene* scene : engine::Scenes::loaded()) {
    for (const engine::Object* object : scene->AllObjects()) {
      Mix(hash, object->transform().localPosition());
      Mix(hash, object->transform().localRotation());
      Mix(hash, object->transform().localScale());
    }
  }
  Mix(hash, CurrentStoryIndex());
  return hash;
}
