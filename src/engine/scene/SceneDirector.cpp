/*
 * Keeps the scene list and the stack of loaded scenes, and puts off every change asked for through
 * `Scenes` until `ApplyRequests` runs. There a request counts its frames, then replaces, adds or
 * unloads a scene, and reports through the `SceneLoad` it shares with its asker. A new scene's
 * tree is built, linked and checked before its components are created, and they start only after
 * `onLoaded` and the destructions that are due.
 */
#include "engine/scene/SceneDirector.h"

#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constexpr int backgroundLoadFrames = 6;
constexpr float heldProgress = 0.9f;

SceneDirector& Director() { return System::Get<SceneDirector>(); }

}  // namespace

ENGINE_SYSTEM(SceneDirector);

SceneDirector::SceneDirector() {
  ReadSceneList();
  if (!Engine::current().options().workshop) return;
  for (const std::string& path : Content::List("scenes/workshop", ".yaml")) {
    // The reverse of `FileOf`: "scenes/workshop/Cave.yaml" is listed as "workshop/Cave". These
    // names follow those of the order file, whose indices therefore stay the same.
    List(path.substr(path.find('/') + 1, path.rfind('.') - path.find('/') - 1));
  }
}

// A faulty entry is reported and left out, and takes no index: if the second of three has no file,
// the third gets index 1.
void SceneDirector::ReadSceneList() {
  const Node* order = Content::ReadYaml("scenes/order.yaml");
  Reader reader;
  if (!order || !reader.ExpectList(*order)) return;
  for (const Node& entry : order->items) {
    if (!reader.ExpectScalar(entry)) continue;
    if (!Content::Exists(FileOf(entry.text))) {
      reader.Error(entry, "there is no {}", FileOf(entry.text));
    } else if (std::ranges::count(names_, entry.text) > 0) {
      reader.Error(entry, "{} is listed twice", entry.text);
    } else {
      List(entry.text);
    }
  }
}

int SceneDirector::RequireIndex(std::string_view name) const {
  const int index = Scenes::IndexOf(name);
  if (index < 0) Fail("there is no scene '{}'", name);
  return index;
}

std::shared_ptr<SceneLoad> SceneDirector::Request(Change change, std::string_view name, int frames) {
  // An unknown name fails here, in the asker's call, rather than later when the request is
  // applied.
  RequireIndex(name);
  return pending_.emplace_back(Pending{change, std::string(name), frames, 0, std::make_shared<SceneLoad>()}).load;
}

void SceneDirector::ApplyRequests() {
  std::vector<Pending> waiting;
  // The queue is emptied first, so a request made by a callback during these changes waits for the
  // next call.
  for (Pending& request : std::exchange(pending_, {})) {
    request.framesDone = std::min(request.framesDone + 1, request.frames);
    // Of 6 frames, the third gives 0.45 and the sixth 0.9. The count is capped, so a held load
    // stays at 0.9; `frames` must be at least 1.
    request.load->progress =
        heldProgress * (static_cast<float>(request.framesDone) / static_cast<float>(request.frames));
    if (request.framesDone < request.frames || !request.load->allowActivation) {
      // Once its asker is gone, nobody is left to release a held load.
      if (request.load->allowActivation || request.load.use_count() > 1) waiting.push_back(std::move(request));
      continue;
    }
    if (request.change == Change::Replace) Replace(request.name);
    if (request.change == Change::Add) Add(request.name);
    if (request.change == Change::Unload) Unload(request.name);
    // Set only after the change, so callbacks that run during it still see an unfinished load. An
    // unload that found nothing counts as done too.
    request.load->progress = 1;
    request.load->isDone = true;
  }
  // Held requests go ahead of those made meanwhile, which keeps the order of asking.
  pending_.insert(pending_.begin(), waiting.begin(), waiting.end());
}

void SceneDirector::Replace(std::string_view name) {
  // Looking the name up first means that an unknown one fails before anything is unloaded. `Add`
  // then gets the list's own text, since `name` may view the name of a scene that is about to go.
  const std::string& listed = names_[RequireIndex(name)];
  UnloadStack();
  Add(listed);
}

void SceneDirector::Add(std::string_view name) {
  // The scene joins the stack before its components are created, so `Scenes` already finds it from
  // an `OnCreate`.
  Scene& scene = *stack_.emplace_back(std::make_unique<Scene>(std::string(name), RequireIndex(name)));
  TreeBuilder builder(scene);
  builder.BuildScene(FileOf(name));
  builder.Link();
  builder.Validate();
  Content::RefuseIfBroken();

  Lifecycle& lifecycle = System::Get<Lifecycle>();
  lifecycle.Create(scene.AllObjects());
  onLoaded.Raise(scene);
  // The copies of run-long objects that destroyed themselves at creation must never start.
  lifecycle.DestroyDue();
  lifecycle.StartDue();
}

void SceneDirector::Unload(std::string_view name) {
  const auto found = std::ranges::find(stack_, name, &Scene::name);
  // The bottom scene is the active one and can't be unloaded this way, only replaced or cleared.
  if (found == stack_.end() || found == stack_.begin()) return;
  System::Get<Lifecycle>().TearDown(**found);
  stack_.erase(found);
  onUnloaded.Raise();
}

void SceneDirector::UnloadStack() {
  // Works from the top down, so the active scene goes last. Each scene stays on the stack while it
  // is torn down, and `onUnloaded` isn't raised.
  while (!stack_.empty()) {
    System::Get<Lifecycle>().TearDown(*stack_.back());
    stack_.pop_back();
  }
}

void SceneDirector::Clear() {
  pending_.clear();
  UnloadStack();
  System::Get<Lifecycle>().TearDown(*kept_);
  kept_ = std::make_unique<Scene>("", -1);
}

void Scenes::Load(std::string_view name) { Director().Request(SceneDirector::Change::Replace, name, 1); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  return Director().Request(SceneDirector::Change::Replace, name, backgroundLoadFrames);
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(std::string_view name) {
  return Director().Request(SceneDirector::Change::Add, name, 1);
}

std::shared_ptr<SceneLoad> Scenes::Unload(std::string_view name) {
  return Director().Request(SceneDirector::Change::Unload, name, 1);
}

// With no scene loaded, the kept scene stands in, so `Object::Create` without a parent still has a
// place to put its object.
Scene& Scenes::active() { return Director().stack().empty() ? Director().keptScene() : *Director().stack().front(); }

std::vector<Scene*> Scenes::loaded() {
  std::vector scenes{&Director().keptScene()};
  for (const std::unique_ptr<Scene>& scene : Director().stack()) scenes.push_back(scene.get());
  return scenes;
}

bool Scenes::IsLoaded(std::string_view name) { return std::ranges::count(Director().stack(), name, &Scene::name) > 0; }

Signal<Scene&>& Scenes::onLoaded() { return Director().onLoaded; }

Signal<>& Scenes::onUnloaded() { return Director().onUnloaded; }

const std::vector<std::string>& Scenes::names() { return Director().names(); }

int Scenes::IndexOf(std::string_view name) {
  const auto found = std::ranges::find(names(), name);
  return found == names().end() ? -1 : static_cast<int>(found - names().begin());
}

Object* Scenes::Find(std::string_view path) {
  // The first match wins, so a kept object hides one with the same path in the active scene.
  for (const Scene* scene : loaded()) {
    if (Object* found = scene->Find(path)) return found;
  }
  return nullptr;
}

}  // namespace engine
