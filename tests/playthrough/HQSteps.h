#pragma once

#include "engine/base/Math.h"

class Event_HQ_Escape1;
class Event_HQ_Escape2;
class Playthrough;

/// The headquarters' escape in steps that a player takes, by input alone. Each begins where the one before it leaves
/// the player, or at the start of its room when the scene is loaded there; the stealth rooms between lie outside.
Event_HQ_Escape1& EscapeOne(Playthrough& play);
Event_HQ_Escape2& EscapeTwo(Playthrough& play);

/// Where a player loaded at the story's step stands at the start of its room.
engine::Vec2 AtTheArchitectureDepartment();
engine::Vec2 AtTheMockupRoom();

/// Through the opening shot and the worm's first words, a kick at the security camera, the key fetched and the cell
/// opened; then out past the prison's door into the television room.
void OutOfTheCell(Playthrough& play);
/// From the architecture department's door: the cellmate and his scout, the two robots at the broken door, and on
/// under its leaf to the worm beyond.
void ThroughTheArchitectureDepartment(Playthrough& play);
/// The mayor's talk at his model, and on to the cellmate's word before the lift.
void PastTheMockup(Playthrough& play);
/// Down in the lift, the robots' laser tried out on the player, and out past its beam by the terminal.
void DownToProduction(Playthrough& play);
/// Out of the lift's lower cabin with the laser on: its terminal puts it out, and he walks on past the beam.
void DownToProductionFromTheLift(Playthrough& play);
