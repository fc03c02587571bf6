#pragma once

#include <string_view>

class Playthrough;

// The story's chapters as a player meets them, each from where the one before it leaves him, so that one game can be
// played from the splash to the credits. Each is also played alone by its own chapter's test.

/// On the title: past its logo, into the adventure's menu, and that item pressed.
void ChooseAdventure(Playthrough& play, std::string_view item);
/// From the title: the adventure's new game, through the first dialogue into the cave.
void StartNewGame(Playthrough& play);
/// From wherever the first chapter has been left, to the swamp at the forest's way.
void FinishTheChapter(Playthrough& play);
/// From the swamp's start, across the pond, the gorge and the crag to the gardener at the brambles.
void CrossTheSwampToTheGardener(Playthrough& play);
/// From the forest's edge at the start of its story to the base's train, with the power back on.
void PlayTheSecondChapterToTheTrain(Playthrough& play);
/// At the beach with the worms waiting: yes to their ride, and off to the robot.
void RideTheWormsToTheRobot(Playthrough& play);
/// The lake's robot beaten, and the party carried off to the headquarters' cell.
void WinTheLakeFight(Playthrough& play);
