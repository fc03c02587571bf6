#pragma once

#include "engine/base/Math.h"

class Event_HQ_Escape1;
class Event_HQ_Escape2;
class Event_HQ_Escape3;
class Event_HQ_Warehouse;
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

// The watched rooms between, each passed from its door without being caught, as a player who has learnt it would.

/// Over the catwalk past the camera under it, and behind the searchlight's beam once it has swept by.
void PassTheWatchingRoom(Playthrough& play);
/// Both booths' shutters shut by their terminals, and the gate opened.
void PassTheDoorsRoom(Playthrough& play);
/// The curtain of light put out, under the low beam rolled up, the guard's laser turned on him, and the last beam
/// switched off at its computer.
void PassTheLasersRoom(Playthrough& play);
/// Through the vent in the glass wall, and through the one under the camera.
void PassTheVentsRoom(Playthrough& play);

// The laboratory and the warehouse.

Event_HQ_Escape3& EscapeThree(Playthrough& play);
Event_HQ_Warehouse& TheWarehouse(Playthrough& play);

/// Where a player loaded at the laboratory's first step stands: at the end of the vents' room, by the walkway.
engine::Vec2 BeforeTheLaboratory();
/// Where a player loaded at the warehouse's step stands: out of the laboratory's lift.
engine::Vec2 InTheWarehouse();

/// Up on the walkway over the mayor's office and down behind the crates at its end: the mayor's talk, and his party
/// leaving.
void OverhearTheMayor(Playthrough& play);
/// On under the cages: Eli calls down and the worm says where the laser's switch is.
void MeetTheCagedFriends(Playthrough& play);
/// The laser's terminal, the cages falling, the capsule's creature and the worm's idea at the formulas' screen.
void CutTheCagesDown(Playthrough& play);
/// Along the laboratory to its lift, and down to the warehouse.
void RideDownToTheWarehouse(Playthrough& play);
/// The rebels, the crate, the robots, and the walk to the lift up to the roof.
void MeetTheResistance(Playthrough& play);
/// Into the lift to the roof, which leaves the headquarters.
void UpToTheRoof(Playthrough& play);
/// All of the above in turn: from the cell at the lake fight's end to the lift up to the roof.
void EscapeTheHeadquarters(Playthrough& play);
