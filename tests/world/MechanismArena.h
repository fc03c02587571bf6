#pragma once

#include "characters/Arena.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "services/sound/SoundSystem.h"
#include "world/switches/BaseButton.h"

/// An arena with a plain switch, /Switch, for mechanisms to follow.
class MechanismArena : public Arena {
 protected:
  void Build(const std::string& objects, std::string_view kit = "kit/adventure") {
    Arena::Build("- {name: Switch, components: {BaseButton: {}}}\n" + objects, 100, kit);
  }
  BaseButton& button(std::string_view path = "/Switch") const { return world.Get<BaseButton>(path); }
  engine::Vec2 At(std::string_view path) const { return world.Find(path).transform().position2(); }
  /// As if Bobo had kicked it from where he stands.
  void Kick(std::string_view path) const {
    world.Find(path).GetInChildren<KickModule>()->Event_Kicked.Raise(bobo.get(), {0, 0}, {1, 0});
  }
  void Place(engine::Vec2 point) { bobo->Teleport(point, false); }
  /// Notes a switch's signals in `heard`: + for on and - for off.
  void Listen(BaseButton& source) {
    source.Event_ON.Add([this] { heard += '+'; });
    source.Event_OFF.Add([this] { heard += '-'; });
  }
  static bool IsSounding() {
    const auto isPlaying = [](auto player) { return player->isPlaying(); };
    return std::ranges::any_of(GameManager::SoundSystem->SFXPlayers_World, isPlaying) ||
           std::ranges::any_of(GameManager::SoundSystem->SFXPlayers_World_Fallback, isPlaying);
  }

  std::string heard;
};
