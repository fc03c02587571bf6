#pragma once

/// The story indices that the mountain village plays, named after what the player has to do.
namespace VillageStory {

inline constexpr int reachTheVillage = 2;
inline constexpr int repairTheBridge = 3;
inline constexpr int crossTheBridge = 4;
inline constexpr int meetThePainter = 5;
inline constexpr int findThePencilHat = 6;
inline constexpr int tellThePainter = 7;
inline constexpr int drawAFace = 8;
inline constexpr int dressTheScarecrow = 9;
inline constexpr int seeTheSunshineRobot = 10;
inline constexpr int leaveForTheForest = 11;
inline constexpr int returnToTheVillage = 26;
inline constexpr int faceTheGiantRobot = 27;

}  // namespace VillageStory
