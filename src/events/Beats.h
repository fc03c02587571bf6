#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

class dialogueModule;
class KickModule;
class NPC;
class TwoLeggedNPC;
class Worm;

/// The small steps that many scenes of the story are made of. Lines are keys of the scene's own sheet.
namespace Bobolulu::Event {

engine::Sequence Say(engine::Ref<NPC> talker, std::string line, engine::Ref<NPC> listener, DialMove move);
/// Nobody walks.
engine::Sequence Say(engine::Ref<NPC> talker, std::string line, engine::Ref<NPC> listener = nullptr);
/// A talking thing without a body, such as a face on a prop; nobody walks.
engine::Sequence Say(engine::Ref<dialogueModule> talker, std::string line, engine::Ref<NPC> listener);
/// Makes it what the character says when spoken to.
void OfferLine(NPC& talker, const std::string& line);
/// For an event's `Validate`.
void ValidateLines(const engine::Object& event, engine::Problems& problems, std::initializer_list<const char*> lines);

/// The lines that an event says, each key written once, where the line is named:
///
///     EventLines lines;
///     const dialogueSegment dial_welcome = lines.Add("welcome1");
///     ...
///     co_await Say(guard, dial_welcome, bobo);
///     void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }
///
/// The check at load then covers exactly the lines that the event says, with no second list to fall out of step.
class EventLines {
 public:
  dialogueSegment Add(std::string key, dialogueType sheet = dialogueType::SceneSpecific);
  /// The scene's lines `stem` + `first` to `stem` + `last`, said in turn; element 0 is number `first`.
  std::vector<dialogueSegment> AddNumbered(std::string_view stem, int first, int last);
  /// Reports each line that the sheets of `event`'s scene lack.
  void Validate(const engine::Object& event, engine::Problems& problems) const;

 private:
  std::vector<dialogueSegment> lines_;
};

engine::Sequence Say(engine::Ref<NPC> talker, const dialogueSegment& line, engine::Ref<NPC> listener, DialMove move);
/// Nobody walks.
engine::Sequence Say(engine::Ref<NPC> talker, const dialogueSegment& line, engine::Ref<NPC> listener = nullptr);
engine::Sequence Say(engine::Ref<dialogueModule> talker, const dialogueSegment& line, engine::Ref<NPC> listener);
void OfferLine(NPC& talker, const dialogueSegment& line);

/// Moves a worm under the floor at `point`, its hole with it: it comes up where it is, not out of bare floor.
void Burrow(Worm& worm, engine::Ref<engine::Transform> point, bool setTargetPos);

engine::WaitUntil Arrival(engine::Ref<NPC> walker);
/// Until the walker is there, or has had long enough: a walk that something blocks must not hold the story.
engine::WaitUntil ArrivalWithin(engine::Ref<NPC> walker, float seconds);
/// Until the screen is uncovered and the player steers the body again: a door that brought him in is done, and a talk
/// begun now opens in view rather than behind the closed screen.
engine::WaitUntil InPlayersHands(engine::Ref<NPC> body);
/// Until no part of it is in the first player's view.
engine::WaitUntil OutOfSight(engine::Ref<TwoLeggedNPC> character);
/// Until no part of it is in view, or it has had long enough to walk away.
engine::WaitUntil OutOfSightWithin(engine::Ref<TwoLeggedNPC> walker, float seconds);
/// The same, or until it has got where it was walking: a short walk that stays in view ends there.
engine::WaitUntil GoneOrArrivedWithin(engine::Ref<TwoLeggedNPC> walker, float seconds);
/// Until no screen transition plays.
engine::WaitUntil NoTransition();
/// A kick can miss or be refused, so it tries again until `counter` has moved.
engine::Sequence KickUntilItCounts(engine::Ref<NPC> kicker, engine::Ref<KickModule> target,
                                   engine::Callback<int()> counter);

}  // namespace Bobolulu::Event
