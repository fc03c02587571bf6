/*
 * Runs a visit to the trophy room as one sequence. _Launch reads the states, shows the first found
 * trophy, slides the room in, updates it once a frame until Leave, then saves and slides out. Each
 * change of trophy goes through SetupTrophy, which dresses the pedestal, marks the row as seen and
 * scrolls the strip. A cell and its row share an index, so the strip must have a cell for each
 * trophy. The cells and the bar enable themselves for an animation and disable themselves when it
 * ends.
 */
#include "progress/inventory/TrophyViewer.h"

#include "core/GameManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "progress/inventory/Trophy.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "ui/text/AutoText_UI.h"

using engine::Vec3;
using Row = Trophy_List::TrophyItem;

namespace {

constexpr float slideDuration = 0.25f;
// Music goes silent over the short fade and comes in over the long one.
constexpr float shortFade = 0.25f;
constexpr float longFade = 0.75f;

}  // namespace

void TrophyViewer_Cell::Describe(engine::Type<TrophyViewer_Cell>& type) {
  using Cell = TrophyViewer_Cell;
  type.Required("img_notViewed", &Cell::img_notViewed)
      .Required("img_notDiscovered", &Cell::img_notDiscovered)
      .Required("selfTransform", &Cell::selfTransform)
      .Required("text_index", &Cell::text_index);
}
ENGINE_COMPONENT(TrophyViewer_Cell);

// A found trophy has its number, plus the not-viewed mark while it is still Collected. One in
// state None has just the not-discovered image.
void TrophyViewer_Cell::Setup(int index, TrophyState state) {
  text_index->text = std::to_string(index);
  text_index->SetEnabled(state != TrophyState::None);
  img_notDiscovered->SetEnabled(state == TrophyState::None);
  img_notViewed->SetEnabled(state == TrophyState::Collected);
}

void TrophyViewer_Cell::Select() {
  img_notViewed->SetEnabled(false);
  isSelected = true;
  SetEnabled(true);
}

void TrophyViewer_Cell::Unselect() {
  isSelected = false;
  SetEnabled(true);
}

// The time runs up while selected and down otherwise, so a cell deselected halfway shrinks from
// the size it has. At 0.1 of the 0.2 seconds t is 0.5 and the scale 0.85. At the end value the
// cell disables itself, but the scale is still written once more below.
void TrophyViewer_Cell::OnUpdate() {
  constexpr float scaleDuration = 0.2f;
  const float t = engine::Clamp01(scaleCurrentTime_ / scaleDuration);
  if (t == (isSelected ? 1 : 0)) {
    SetEnabled(false);
  } else {
    scaleCurrentTime_ += isSelected ? engine::Time::unscaledDelta() : -engine::Time::unscaledDelta();
  }
  selfTransform->transform().SetLocalScale(Vec3(engine::Lerp(0.7f, 1, t)));
}

void TrophyViewer_ScrollingBar::Describe(engine::Type<TrophyViewer_ScrollingBar>& type) {
  using Bar = TrophyViewer_ScrollingBar;
  type.Required("selfRect", &Bar::selfRect).Field("cells", &Bar::cells).Field("scrollDuration", &Bar::scrollDuration);
}
ENGINE_COMPONENT(TrophyViewer_ScrollingBar);

void TrophyViewer_ScrollingBar::OnCreate() {
  if (!cells.empty()) return;
  for (auto* cell : object().GetAllInChildren<TrophyViewer_Cell>(engine::Inactive::Include)) cells.push_back(cell);
}

void TrophyViewer_ScrollingBar::ScrollToCell(int index) {
  // Unselect comes before Select so that choosing the current cell again leaves it selected.
  cells.at(currentlySelected)->Unselect();
  currentlySelected = index;
  cells.at(index)->Select();
  previousPosition_ = selfRect->anchoredPosition().x;
  // The bar moves opposite to the cell: one at x 300 needs the bar at -300. The start is wherever
  // the bar is now, so a scroll can be interrupted by another.
  nextPosition_ = -cells[index]->selfTransform->anchoredPosition().x;
  currentTime_ = 0;
  SetEnabled(true);
}

void TrophyViewer_ScrollingBar::OnUpdate() {
  const float t = StepTween(currentTime_, scrollDuration, engine::Time::unscaledDelta());
  selfRect->SetAnchoredPosition(
      {engine::Lerp(previousPosition_, nextPosition_, Ease::OutQuart(t)), selfRect->anchoredPosition().y});
  SetEnabled(t < 1);
}

void TrophyViewer::Describe(engine::Type<TrophyViewer>& type) {
  using Room = TrophyViewer;
  type.Required("trophiesList", &Room::trophiesList)
      .Required("worldCamera", &Room::worldCamera)
      .Required("rectWrapper", &Room::rectWrapper)
      .Required("canvas", &Room::canvas)
      .Field("menuCanvas", &Room::menuCanvas)
      .Required("wrapper", &Room::wrapper)
      .Required("rotator", &Room::rotator)
      .Field("maxAngle", &Room::maxAngle)
      .Field("speed", &Room::speed)
      .Required("meshRenderer", &Room::meshRenderer)
      .Required("meshRenderer_Base", &Room::meshRenderer_Base)
      .Required("autoJuicer", &Room::autoJuicer)
      .Required("mesh_baseSmall", &Room::mesh_baseSmall)
      .Required("mesh_baseLarge", &Room::mesh_baseLarge)
      .Field("pos_smallBase", &Room::pos_smallBase)
      .Field("pos_largeBase", &Room::pos_largeBase)
      .Required("UI_scrollingBar", &Room::UI_scrollingBar)
      .Required("input_nextModel", &Room::input_nextModel)
      .Required("input_previousModel", &Room::input_previousModel)
      .Required("input_back", &Room::input_back)
      .Required("input_wiggle", &Room::input_wiggle)
      .Required("text_trophyName", &Room::text_trophyName)
      .Field("stepButtons", &Room::stepButtons)
      .Field("UsePlayerPrefs", &Room::UsePlayerPrefs)
      .Required("music", &Room::music)
      .Field("SFX_OnSelect", &Room::SFX_OnSelect)
      .Field("saveParameters", &Room::saveParameters)
      .Action("Step", &Room::Step)
      .Action("Leave", &Room::Leave);
}
ENGINE_COMPONENT(TrophyViewer);

void TrophyViewer::ReadStates() {
  // Without UsePlayerPrefs the states already in the list are kept.
  if (UsePlayerPrefs) trophiesList->RetrieveTrophyFromPlayerPrefs();
  hasFoundAtLeastOneTrophy = std::ranges::any_of(trophiesList->trophies, &Row::found);
  for (const engine::Ref<engine::Object> button : stepButtons) button->SetActive(hasFoundAtLeastOneTrophy);
  SetupCells();
}

void TrophyViewer::SetupCells() {
  const std::vector<Row>& rows = trophiesList->trophies;
  for (int i = 0; i < std::ssize(UI_scrollingBar->cells); ++i) {
    TrophyViewer_Cell& cell = *UI_scrollingBar->cells[i];
    cell.object().SetActive(i < std::ssize(rows));
    if (i < std::ssize(rows)) cell.Setup(i, rows[i].state);
  }
}

engine::Sequence TrophyViewer::_Launch() {
  SoundSystem& sound = *GameManager::SoundSystem;
  // Read before the fades below, which set both volumes to 0, so that they can be restored on
  // leaving.
  const float musicVolume = sound.desiredVolume(engine::MixerParameter::MUSIC_Vol);
  const float worldMusicVolume = sound.desiredVolume(engine::MixerParameter::MUSIC_WORLD_Vol);
  sound.SetMusicVolume(0, shortFade);
  sound.SetMusic_WorldVolume(0, shortFade);
  music->Play(longFade);

  ReadStates();
  ShowFirstFound();
  SetShown(true);
  co_await engine::OverRealTime(slideDuration, [this](float t) { SetSlide(1 - Ease::OutQuad(t), 1); });

  // leaving_ is cleared only after the slide, so a Leave during it has no effect.
  for (leaving_ = false; !leaving_;) {
    UpdateViewer();
    if (input_back.GetButtonDown(0)) Leave();
    co_await engine::NextFrame;
  }

  SaveIfAnyWasSeen();
  music->Stop(shortFade);
  sound.SetMusic_WorldVolume(worldMusicVolume, longFade);
  sound.SetMusicVolume(musicVolume, longFade);
  co_await engine::OverRealTime(slideDuration, [this](float t) { SetSlide(Ease::OutQuad(t), 1.1f); });
  SetShown(false);
}

void TrophyViewer::ShowFirstFound() {
  const std::vector<Row>& rows = trophiesList->trophies;
  currentIndex = 0;
  if (!hasFoundAtLeastOneTrophy) return;
  SetupTrophy(static_cast<int>(std::ranges::find_if(rows, &Row::found) - rows.begin()), -1);
}

void TrophyViewer::SetShown(bool shown) {
  worldCamera->SetEnabled(shown);
  canvas->SetEnabled(shown);
  if (menuCanvas) menuCanvas->SetEnabled(!shown);
}

void TrophyViewer::SetSlide(float offset, float cameraReach) {
  // The viewport keeps its width of 1 and moves right. With offset 0.5 and reach 1 it spans 0.5 to
  // 1.5; at the end of leaving, with reach 1.1, it spans 1.1 to 2.1.
  worldCamera->viewport = {{offset * cameraReach, 0}, {offset * cameraReach + 1, 1}};
  rectWrapper->SetAnchoredPosition({offset * rectWrapper->size().x, 0});
}

void TrophyViewer::UpdateViewer() {
  const engine::InputPlayer& player = engine::Input::player(0);
  const Vec3 tilt{maxAngle.x * player.GetAxis(InputWorld::UI_Vertical),
                  -maxAngle.y * player.GetAxis(InputWorld::UI_Horizontal), 0};
  // With the stick released the tilt is zero and the statue turns back to no rotation. Each frame
  // covers a share of the remaining angle, about 0.083 at 60 frames a second and speed 5.
  rotator->SetLocalRotation(
      engine::Slerp(rotator->localRotation(), engine::FromEuler(tilt), engine::Time::unscaledDelta() * speed));
  if (input_previousModel.GetButtonDown(0)) {
    Step(-1);
  } else if (input_nextModel.GetButtonDown(0)) {
    Step(1);
  }
  if (input_wiggle.GetButtonDown(0)) Wiggle();
}

void TrophyViewer::Step(int direction) {
  const int count = static_cast<int>(trophiesList->trophies.size());
  // Adding count keeps the sum from going negative: from index 0 of 5, one step back is (0 + 5 -
  // 1) % 5 = 4. The last distance comes back to the current trophy, so a lone one is set up again.
  // An empty list never enters the loop, so nothing is divided by zero.
  for (int distance = 1; distance <= count; ++distance) {
    const int index = (currentIndex + count + direction * distance) % count;
    if (!trophiesList->trophies.at(index).found()) continue;
    SetupTrophy(index, direction);
    GameManager::SoundSystem->PlayUI_SFX(SFX_OnSelect);
    return;
  }
}

void TrophyViewer::SetupTrophy(int index, int shakeOrientation) {
  currentIndex = index;
  Row& row = trophiesList->trophies.at(index);
  SetupTrophy(*row.asset);
  row.SeeTrophy();
  UI_scrollingBar->ScrollToCell(index);
  autoJuicer->Launch_Rotation({0, 0, 25 * shakeOrientation}, 0.75f, AutoJuicer::EasingTypes::ELASTIC_OUT);
  Wiggle();
  text_trophyName->SetTextID(row.asset->ID);
}

void TrophyViewer::SetupTrophy(const Trophy& trophy) {
  meshRenderer->mesh = trophy.mesh;
  meshRenderer->SetMaterials(trophy.materials);
  meshRenderer_Base->mesh = trophy.useLargeBase ? mesh_baseLarge : mesh_baseSmall;
  // The juicer's start position and the wrapper are given the same place. A small base at {0, -2,
  // 0} with an offset of {0, 1, 0} gives {0, -1, 0}.
  autoJuicer->ref_startPosition = (trophy.useLargeBase ? pos_largeBase : pos_smallBase) + trophy.offset;
  wrapper->SetLocalPosition(autoJuicer->ref_startPosition);
  rotator->SetLocalScale(Vec3(trophy.scale));
}

void TrophyViewer::Wiggle() { autoJuicer->Launch_Wiggle(0.1f, 0.1f, 1, 0.4f, AutoJuicer::EasingTypes::LINEAR); }

void TrophyViewer::SaveIfAnyWasSeen() {
  bool anySeen = false;
  // The exchange clears each flag as it is read. The loop must visit every row, since stopping at
  // the first hit would leave other flags set for the next visit.
  for (Row& row : trophiesList->trophies) anySeen |= std::exchange(row.hasChangedState, false);
  if (anySeen) SlotManager::S->Save(saveParameters, true);
}
