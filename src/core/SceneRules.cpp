// What `bobolulu-dev check` asks of every listed scene, so that no player gets stuck and no save gets lost.

#include <set>

#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/SwitchScene.h"
#include "core/TeleportAtStart.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Collider.h"
#include "services/sound/BackgroundMusicSO.h"

using namespace engine;

namespace {

/// How far from an exit's trigger a body must arrive, so as not to touch it.
constexpr float arrivalClearance = 1.5f;

// One shape for both kinds of exit, so the checks below need not tell them apart. The component is
// borrowed from the checked scene and serves to find the trigger and to name it in a problem.
struct Exit {
  const Component* component;
  std::string destination;
};

std::vector<Exit> ExitsOf(const CheckedScene& checked) {
  std::vector<Exit> exits;
  for (const SwitchScene* exit : checked.scene.FindAll<SwitchScene>()) {
    // An exit without a NextScene has no name to read and is left out.
    if (exit->NextScene) exits.push_back({exit, exit->NextScene->SceneName});
  }
  for (const sceneTrigger* exit : checked.scene.FindAll<sceneTrigger>()) exits.push_back({exit, exit->nextScene});
  return exits;
}

/// The rectangle round the exit's box or circle.
Rect AreaOf(const Exit& exit) {
  // Starts empty, so that only the corners included below shape the result.
  Rect area = Rect::Nothing();
  for (const Collider* collider : exit.component->object().GetAll<Collider>()) {
    // A collider that is neither box nor circle keeps a half size of zero and adds just its offset
    // point.
    Vec2 half{0};
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) half = box->size() / 2.f;
    if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) half = Vec2(circle->radius());
    // Each corner is moved to world space by itself, so a turned box yields the upright rectangle
    // round it: a 2 by 2 box turned by 45 degrees comes out about 2.83 wide.
    for (const Vec2 corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
      area.Include(XY(collider->transform().PointToWorld(WithZ(collider->offset() + corner))));
    }
  }
  return area;
}

void CheckKit(const CheckedScene& checked, const LevelSpecific& level) {
  Problems problems(checked.SourceOf(level));
  const DataManager* data = checked.scene.FindFirst<DataManager>();
  const TransitionModule* transition = checked.scene.FindFirst<TransitionModule>();
  if (!checked.scene.FindFirst<SlotManager>() || !transition || !data || data->PersistentID() != "Data") {
    // Returns at once, since the next test reads through transition, which may be null here.
    return problems.Add("{} needs the managers of kit/base, under their own names", checked.scene.name());
  }
  if (transition->shouldBeClosedOnStart && !level.TransitionOnStart) {
    problems.Add("{} loads covered, so it must open with a transition", checked.scene.name());
  }
  const auto savesPlace = [](const SavingParameters& parts) {
    return parts.SaveLastPlayedScene || parts.SaveBoboPosition;
  };
  const std::array saves{level.Save_OnStart, level.Save_OnEnd, level.Save_AtRuntime};
  // One offending moment out of the three is enough. A COOP scene whose Save_OnEnd stores the last
  // played scene is reported; the same setting in a SINGLE scene passes.
  if (level.SceneType != PlayMode::SINGLE && std::ranges::any_of(saves, savesPlace)) {
    problems.Add("{} can't be continued in, so it must not save the last scene or the position", checked.scene.name());
  }
}

// Wants a bgMusic with at least one setting. Only an OTHER scene is excused, and only if it has a
// source with a clip on a bus other than SFX, so sound effects alone don't count as music.
void CheckMusic(const CheckedScene& checked, const LevelSpecific& level) {
  // A scene without a player may time its music itself.
  const auto playsMusic = [](const AudioSource* source) { return source->clip && source->bus != Bus::SFX; };
  if (level.SceneType == PlayMode::OTHER && std::ranges::any_of(checked.scene.FindAll<AudioSource>(), playsMusic))
    return;
  if (level.bgMusic && !level.bgMusic->Settings.empty()) return;
  Problems::At(checked.where, "{} needs a bgMusic with a first setting", checked.scene.name());
}

void CheckSavedNames(const CheckedScene& checked) {
  std::set<std::string> ids;
  for (const IPersistentObject* saved : checked.scene.FindAll<IPersistentObject>()) {
    // insert() reports false when the name is already taken, so of three objects sharing a name
    // the second and third are reported. The set belongs to one call, which lets different scenes
    // reuse a name.
    if (ids.insert(saved->PersistentID()).second) continue;
    Problems::At(checked.SourceOf(dynamic_cast<const Component&>(*saved).object()),
                 "two saved objects of {} are named '{}'", checked.scene.name(), saved->PersistentID());
  }
}

// Tests each arrival point against each exit of the same scene, because a body placed on a trigger
// could be sent straight out again. With a clearance of 1.5, a point 1 unit beside an exit's box
// is reported and one 2 units beside it is not.
void CheckArrivalsAreClear(const CheckedScene& checked, const std::vector<TeleportPoint>& records) {
  for (const Exit& exit : ExitsOf(checked)) {
    const Rect area = AreaOf(exit).Grown(arrivalClearance);
    for (const TeleportPoint& record : records) {
      for (const TeleportPoint::Point& point : record.Points) {
        if (!point.teleportationPoint || !area.Contains(point.teleportationPoint->position2())) continue;
        const Object& place = point.teleportationPoint->object();
        Problems::At(checked.SourceOf(place), "the arrival point {} lies in the exit {}", place.path(),
                     exit.component->object().path());
      }
    }
  }
}

// True means there is nothing to report, so a scene without a LevelSpecific, or one that isn't
// SINGLE, passes. The others need a teleport module with a record for the origin, and a record
// with no points doesn't count.
bool HasArrivalFrom(const CheckedScene& checked, const std::string& origin) {
  const LevelSpecific* level = checked.scene.FindFirst<LevelSpecific>();
  if (!level || level->SceneType != PlayMode::SINGLE) return true;
  return level->teleportModule &&
         std::ranges::any_of(level->teleportModule->tpPoints, [&](const TeleportPoint& record) {
           return record.isSameScene(origin) && !record.Points.empty();
         });
}

// Looks up each exit's destination among the checked scenes by name. A destination that matches
// none of them is passed over here. The problem is filed at the exit, though the arrival point is
// missing in the other scene.
void CheckExitsArrive(const CheckedScene& checked, const std::vector<CheckedScene>& scenes) {
  for (const Exit& exit : ExitsOf(checked)) {
    for (const CheckedScene& other : scenes) {
      if (other.scene.name() != exit.destination || HasArrivalFrom(other, checked.scene.name())) continue;
      Problems::At(checked.SourceOf(exit.component->object()), "{} has no arrival point from {}", exit.destination,
                   checked.scene.name());
    }
  }
}

void CheckScenes(const std::vector<CheckedScene>& scenes) {
  for (const CheckedScene& checked : scenes) {
    const LevelSpecific* level = checked.scene.FindFirst<LevelSpecific>();
    // Without a LevelSpecific none of the rules apply to the scene itself, but it can still be the
    // destination of another scene's exit.
    if (!level) continue;
    CheckKit(checked, *level);
    CheckMusic(checked, *level);
    CheckSavedNames(checked);
    CheckExitsArrive(checked, scenes);
    // Only the two clearance checks need the module; its absence is no problem by itself.
    if (!level->teleportModule) continue;
    CheckArrivalsAreClear(checked, level->teleportModule->tpPoints);
    CheckArrivalsAreClear(checked, level->teleportModule->frog_tpPoints);
  }
}
ENGINE_SCENE_RULE(CheckScenes);

}  // namespace
