#pragma once

class Event_Lake_BeforeMine;
class Event_Mine_FindMotherWorm;
class Playthrough;

// Steps of the lake's chapter that more than one playthrough takes: the lake from the train down into the mine, and
// the mine from the foot of the cabin's lift to its way out by the worms' shaft.

const Event_Lake_BeforeMine& LakeArrival(Playthrough& play);
const Event_Mine_FindMotherWorm& MineStory(Playthrough& play);
bool DigIsOn(Playthrough& play);
/// A few steps once the player may walk, towards that side: a replay stops shortly after its last press, and so it
/// then ends where the playthrough did rather than in the scene before.
void StepOut(Playthrough& play, int side);

/// Off the train, along the sand to the shore, reading what the three say.
void ToTheShore(Playthrough& play);
/// On to the lookout, through the robot and the worm in the cone, and down through the sand to the key.
void TheLookoutAndTheDig(Playthrough& play);
/// Into the cabin with its key, down in the lift, and through the mine's first talk: the worm at the lift's foot
/// greets the party, and the player walks on.
void DownTheMine(Playthrough& play);

/// The warning at the foot of the cabin's lift, the rock fall behind the party and the first gate.
void PastTheRockFall(Playthrough& play);
/// The destroyed town's worm, its barrel and the ride down the rope lift.
void DownTheRopeLift(Playthrough& play);
/// The wagon to the computer room and back, with the detonator that the barrel below lacks.
void ThroughTheDetonatorRoom(Playthrough& play);
/// The lever on its ledge that lifts the barrel gate, and the ring of platforms up to the last lever.
void PastTheGates(Playthrough& play);
/// The mother rises; Ernie calls from his pit, rides his lift up and goes home; the three say goodbye.
void HelpErnie(Playthrough& play);
/// Up the worms' shaft and out on the lake's beach, where the worms wait to ride to the robot.
void OutByTheWormsShaft(Playthrough& play);
/// The whole mine, from the first talk at the cabin's lift to the beach: all of the above in turn.
void ThroughTheMine(Playthrough& play);
