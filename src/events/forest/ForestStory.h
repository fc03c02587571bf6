#pragma once

/// The story indices that the forest plays, named after what the player has to do. They follow the entries of
/// content/data/main_story.yaml, whose names they echo.
namespace ForestStory {

inline constexpr int reachTheForest = 11;
inline constexpr int freeTheFirstVillager = 12;
inline constexpr int passTheBoulder = 13;
inline constexpr int freeTheSecondVillager = 14;
inline constexpr int stopTheSaw = 15;
inline constexpr int findTheClub = 16;
inline constexpr int buyTheGlasses = 17;
inline constexpr int enterTheClub = 18;
inline constexpr int dance = 19;
inline constexpr int afterTheDance = 20;
inline constexpr int findTheBase = 21;
inline constexpr int visitTheBase = 22;
inline constexpr int fightTheForestBoss = 23;
inline constexpr int reportTheForest = 24;

}  // namespace ForestStory
