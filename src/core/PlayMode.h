#pragma once

/// OTHER marks a scene without a player body; it counts as SINGLE wherever a mode is stored.
enum class PlayMode { SINGLE, COOP, OTHER };
