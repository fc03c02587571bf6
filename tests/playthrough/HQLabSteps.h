#pragma once

#include "engine/base/Math.h"

class Event_HQ_Escape3;
class Event_HQ_Warehouse;
class Playthrough;

// The laboratory and the warehouse in steps that a player takes, by input alone. Each begins where the one before it
// leaves the player.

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
