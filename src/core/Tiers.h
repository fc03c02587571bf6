#pragma once

#include "engine/content/TypeInfo.h"

/// The game's tiers of creation, start and update, first to last, around the engine's own two: its classes come
/// before every tier here, and a class that names none is at `engine::Order::Default`.
namespace Tier {

inline constexpr engine::Order Services{-80};       ///< What lasts for the run.
inline constexpr engine::Order SaveSlot{-70};       ///< Loads what the other managers read.
inline constexpr engine::Order Managers{-60};       ///< The other managers.
inline constexpr engine::Order SceneRegistry{-50};  ///< Only for creation: the registry exists before what registers.
inline constexpr engine::Order Modules{-40};        ///< What characters are made of.
inline constexpr engine::Order Players{-30};        ///< Player bodies and cameras.
inline constexpr engine::Order SceneStart{-20};     ///< The scene's registry, once the players are ready.
inline constexpr engine::Order Story{10};           ///< The story's events, once the scene stands.

}  // namespace Tier
