/*
 * Steers menus by key presses alone, finding the way from the selected item to a named one by
 * asking the selectables for their neighbours. Press, Slide and Answer go through Select, which
 * first waits for an interactable selection and then searches afresh after each key. The pause
 * menu has to be opened with Pause before its items can be selected, as QuitAndContinue does.
 */
#include "support/MenuPilot.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"

namespace {

engine::Selectable* Selected() {
  engine::Object* object = engine::Selection::current();
  return object ? object->Get<engine::Selectable>() : nullptr;
}

bool TakesInput() { return Selected() && Selected()->IsInteractable(); }

/// The first move of the shortest way from the selection to the item; zero if there is no way.
engine::Vec2i FirstMoveTo(std::string_view item) {
  // List and queue in one: items are looked at in the order they were reached, so the first match
  // lies on a shortest way. Each entry keeps the first move of its way; after (0, -1), (0, -1),
  // (1, 0) that is still (0, -1).
  std::vector<std::pair<engine::Selectable*, engine::Vec2i>> reached{{Selected(), {0, 0}}};
  for (size_t i = 0; i < reached.size(); ++i) {
    const auto [from, firstMove] = reached[i];
    if (from->object().name() == item) return firstMove;
    for (const engine::Vec2i move : {engine::Vec2i(0, -1), {0, 1}, {1, 0}, {-1, 0}}) {
      // Only buttons let the selection leave sideways; other rows change their value.
      engine::Selectable* next = move.y != 0 || dynamic_cast<engine::Button*>(from) ? from->Neighbour(move) : nullptr;
      const bool isNew = std::ranges::none_of(reached, [&](const auto& step) { return step.first == next; });
      if (next && isNew) reached.emplace_back(next, i == 0 ? move : firstMove);
    }
  }
  return {0, 0};
}

}  // namespace

void MenuPilot::WaitForInput() { play_.WaitUntil("a menu takes input", TakesInput); }

void MenuPilot::PassLogo() {
  play_.WaitForScene("00_TITLESCREEN");
  const engine::Object& prompt = play_.world.Find("/Menu/PressAnyKey");
  play_.WaitUntil("the title asks for a key", [&] { return prompt.active() || TakesInput(); });
  if (prompt.active()) play_.bobo.Tap("UI_Submit");
}

void MenuPilot::Pause() {
  play_.bobo.WaitForControl();
  play_.bobo.Tap("Pause");
}

void MenuPilot::Select(std::string_view item) {
  WaitForInput();
  while (Selected()->object().name() != item) {
    const engine::Vec2i move = FirstMoveTo(item);
    if (move == engine::Vec2i(0)) play_.Fail(fmt::format("the keys don't lead to '{}'", item));
    const engine::Selectable* before = Selected();
    // One of the two parts is zero, so the sum is the signed key value: (0, -1) gives -1 on
    // UI_Vertical.
    play_.bobo.Tap(move.x != 0 ? "UI_Horizontal" : "UI_Vertical", static_cast<float>(move.x + move.y));
    if (Selected() == before) play_.Fail("the selection doesn't move");
  }
}

void MenuPilot::Press(std::string_view item) {
  Select(item);
  play_.bobo.Tap("UI_Submit");
}

void MenuPilot::Slide(std::string_view item, int steps) {
  Select(item);
  for (int i = 0; i < std::abs(steps); ++i) play_.bobo.Tap("UI_Horizontal", steps < 0 ? -1 : 1);
}

void MenuPilot::Back() {
  WaitForInput();
  play_.bobo.Tap("UI_Cancel");
}

void MenuPilot::QuitAndContinue(std::string_view scene) {
  Pause();
  Press("Title");
  Answer(true);
  PassLogo();
  Press("Adventure");
  Press("Continue");
  play_.WaitForScene(scene);
}

void MenuPilot::Answer(bool yes) {
  // Taken before the press and held as a Ref: a popup that is gone counts as closed, just like a
  // disabled canvas.
  const engine::Ref<engine::Canvas> popup = &play_.world.Get<engine::Canvas>("/Popup");
  Press(yes ? "First" : "Second");
  play_.WaitUntil("the question closes", [popup] { return !popup || !popup->enabled(); });
}
