#pragma once

#include "engine/scene/Layer.h"

/// The layers of content/layers.yaml, by number and as masks.
namespace Layers {

namespace Integer {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Pixels = 3;  ///< A game of its own, seen only through its camera.
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Ground = 9;
inline constexpr int NPC = 10;
inline constexpr int OneWay = 11;
inline constexpr int Action = 12;
inline constexpr int Kickable = 13;
inline constexpr int RigidbodyWalkable = 14;
inline constexpr int RigidbodyNotWalkable = 15;
inline constexpr int RigidbodyNoCollision = 16;
inline constexpr int RigidbodyOnlyPlayer = 17;
inline constexpr int Trampoline = 18;
inline constexpr int Vehicle = 19;
inline constexpr int VehicleCollisionOnly = 20;
inline constexpr int OnlyIgnoreRaycast = 21;
inline constexpr int Trophies = 22;
inline constexpr int Hooks = 23;
}  // namespace Integer

namespace Bitwise {
inline constexpr engine::LayerMask Default = 1u << Integer::Default;
inline constexpr engine::LayerMask TransparentFX = 1u << Integer::TransparentFX;
inline constexpr engine::LayerMask Ignore_Raycast = 1u << Integer::Ignore_Raycast;
inline constexpr engine::LayerMask Pixels = 1u << Integer::Pixels;
inline constexpr engine::LayerMask Water = 1u << Integer::Water;
inline constexpr engine::LayerMask UI = 1u << Integer::UI;
inline constexpr engine::LayerMask Player = 1u << Integer::Player;
inline constexpr engine::LayerMask Ground = 1u << Integer::Ground;
inline constexpr engine::LayerMask NPC = 1u << Integer::NPC;
inline constexpr engine::LayerMask OneWay = 1u << Integer::OneWay;
inline constexpr engine::LayerMask Action = 1u << Integer::Action;
inline constexpr engine::LayerMask Kickable = 1u << Integer::Kickable;
inline constexpr engine::LayerMask RigidbodyWalkable = 1u << Integer::RigidbodyWalkable;
inline constexpr engine::LayerMask RigidbodyNotWalkable = 1u << Integer::RigidbodyNotWalkable;
inline constexpr engine::LayerMask RigidbodyNoCollision = 1u << Integer::RigidbodyNoCollision;
inline constexpr engine::LayerMask RigidbodyOnlyPlayer = 1u << Integer::RigidbodyOnlyPlayer;
inline constexpr engine::LayerMask Trampoline = 1u << Integer::Trampoline;
inline constexpr engine::LayerMask Vehicle = 1u << Integer::Vehicle;
inline constexpr engine::LayerMask VehicleCollisionOnly = 1u << Integer::VehicleCollisionOnly;
inline constexpr engine::LayerMask OnlyIgnoreRaycast = 1u << Integer::OnlyIgnoreRaycast;
inline constexpr engine::LayerMask Trophies = 1u << Integer::Trophies;
inline constexpr engine::LayerMask Hooks = 1u << Integer::Hooks;
}  // namespace Bitwise

}  // namespace Layers
