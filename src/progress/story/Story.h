#pragma once

#include <string_view>

/// Every index of the main story, in the order that the player goes through them. This is the game's one table of
/// them: code and tests say `Story::findBase`, never 21, and content/data/main_story.yaml must give entry n the name
/// in the second column of row n, which its loader checks.
#define BOBOLULU_STORY_INDICES(ROW)       \
  ROW(wake, "wake")                       \
  ROW(leaveCave, "leave_cave")            \
  ROW(reachVillage, "reach_village")      \
  ROW(repairBridge, "repair_bridge")      \
  ROW(crossBridge, "cross_bridge")        \
  ROW(meetPainter, "meet_painter")        \
  ROW(findPencilHat, "find_pencil_hat")   \
  ROW(tellPainter, "tell_painter")        \
  ROW(drawFace, "draw_face")              \
  ROW(scarecrow, "scarecrow")             \
  ROW(seeRobot, "see_robot")              \
  ROW(reachForest, "reach_forest")        \
  ROW(freeFirst, "free_first")            \
  ROW(passBoulder, "pass_boulder")        \
  ROW(freeSecond, "free_second")          \
  ROW(stopSaw, "stop_saw")                \
  ROW(findClub, "find_club")              \
  ROW(buyGlasses, "buy_glasses")          \
  ROW(enterClub, "enter_club")            \
  ROW(dance, "dance")                     \
  ROW(afterDance, "after_dance")          \
  ROW(findBase, "find_base")              \
  ROW(visitBase, "visit_base")            \
  ROW(forestBoss, "forest_boss")          \
  ROW(forestReport, "forest_report")      \
  ROW(seeWiseOne, "see_wise_one")         \
  ROW(backToMountain, "back_to_mountain") \
  ROW(mountainBoss, "mountain_boss")      \
  ROW(mountainReport, "mountain_report")  \
  ROW(restorePower, "restore_power")      \
  ROW(reachLake, "reach_lake")            \
  ROW(lakeShore, "lake_shore")            \
  ROW(digKey, "dig_key")                  \
  ROW(enterMine, "enter_mine")            \
  ROW(mineGate, "mine_gate")              \
  ROW(wormTown, "worm_town")              \
  ROW(motherWorm, "mother_worm")          \
  ROW(helpErnie, "help_ernie")            \
  ROW(backToMother, "back_to_mother")     \
  ROW(lakeBoss, "lake_boss")              \
  ROW(escapeCell, "escape_cell")          \
  ROW(architecture, "architecture")       \
  ROW(production, "production")           \
  ROW(findLab, "find_lab")                \
  ROW(freeFriends, "free_friends")        \
  ROW(warehouse, "warehouse")             \
  ROW(finale, "finale")                   \
  ROW(free, "free")

namespace Story {

#define BOBOLULU_STORY_ENUMERATOR(identifier, name) identifier,
/// `newSlot` is a slot that has not begun the story. Plain ints on purpose: the story manager, saves and content speak
/// of indices as numbers.
enum Index : int { newSlot = -1, BOBOLULU_STORY_INDICES(BOBOLULU_STORY_ENUMERATOR) count };
#undef BOBOLULU_STORY_ENUMERATOR

/// The name that content/data/main_story.yaml gives the index; empty outside the story.
constexpr std::string_view Name(int index) {
#define BOBOLULU_STORY_NAME(identifier, name) name,
  constexpr std::string_view names[] = {BOBOLULU_STORY_INDICES(BOBOLULU_STORY_NAME)};
#undef BOBOLULU_STORY_NAME
  return index >= 0 && index < count ? names[index] : std::string_view{};
}

}  // namespace Story
