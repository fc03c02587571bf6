/*
 * Opens a painting screen over a DrawingArea, steers a cursor across it and stamps the area's
 * brush into its texture. The area's launch event leads to Launch, which fills the screen and
 * enables the updates; CloseIt saves the picture and undoes this. The cursor is kept in the area's
 * pixels and scaled to the canvas only for display. The area holds the brush and the selected
 * colour, so most methods need CurrentDrawingArea to be set.
 */
#include "minigames/paint/BoboPaint.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "geometry/DrawingArea.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

// Side of the square the picture is shown in, whatever its size in pixels.
constexpr float canvasSize = 500;

}  // namespace

void BoboPaint::DrawingInputs::Describe(Type<DrawingInputs>& type) {
  using Self = DrawingInputs;
  type.Field("MoveHorizontal", &Self::MoveHorizontal)
      .Field("MoveVertical", &Self::MoveVertical)
      .Field("Draw", &Self::Draw)
      .Field("SwitchColor", &Self::SwitchColor)
      .Field("Reset", &Self::Reset)
      .Field("Confirm", &Self::Confirm);
}

void BoboPaint::Describe(Type<BoboPaint>& type) {
  using Self = BoboPaint;
  type.Required("wrapperObject", &Self::wrapperObject)
      .Required("SwitchColorWrapper", &Self::SwitchColorWrapper)
      .Required("DrawingCanvas_Img", &Self::DrawingCanvas_Img)
      .Required("Cursor_Img", &Self::Cursor_Img)
      .Required("Icon_SwitchColor", &Self::Icon_SwitchColor)
      .Required("Key_Draw", &Self::Key_Draw)
      .Required("Key_Erase", &Self::Key_Erase)
      .Required("Key_SwitchColor", &Self::Key_SwitchColor)
      .Required("Key_Back", &Self::Key_Back)
      .Required("as_drawLoop", &Self::as_drawLoop)
      .Field("SFX_Erase", &Self::SFX_Erase)
      .Field("SFX_ColorChange", &Self::SFX_ColorChange)
      .Field("frameDelay", &Self::frameDelay)
      .Field("axisMin", &Self::axisMin)
      .Field("axisSmoothing", &Self::axisSmoothing)
      .Field("SmoothTime", &Self::SmoothTime)
      .Field("JoystickInputs", &Self::JoystickInputs)
      .Field("KeyboardInputs", &Self::KeyboardInputs);
}
ENGINE_COMPONENT(BoboPaint);

void BoboPaint::OnCreate() {
  S = this;
  // Subscribed here and not on opening, because this event is what wakes the disabled component.
  DrawingArea::onLaunched.Add(this, &BoboPaint::Launch);
  PlayerManager::S->Event_OnControllerChanged.Add(this, &BoboPaint::OnControllerChanged);
  SetEnabled(false);
}

void BoboPaint::Launch(DrawingArea* drawingArea) {
  // A second launch while open would raise the menu count twice for a single close.
  if (isOpen()) return;
  LevelSpecific::S->Bobo->BehaviorStart_StickTo(direction::none);
  wrapperObject->SetActive(true);
  SetEnabled(true);
  // Set before the cursor and colour calls below, which read it.
  CurrentDrawingArea = drawingArea;
  ++GameManager::OpenedMenu;
  // Called by hand because changes are ignored while the screen is closed, so the stored
  // controller may be out of date.
  OnControllerChanged(0);

  DrawingCanvas_Img->box().SetSize(Vec2(canvasSize));
  DrawingCanvas_Img->texture = drawingArea->Texture;
  Cursor_Img->texture = drawingArea->Brushes.at(drawingArea->BrushIndex);
  // Scales the brush from picture pixels to canvas units: a brush of 10 on a picture 250 wide
  // shows as 20.
  Cursor_Img->box().SetSize(Vec2(canvasSize / drawingArea->PixelSize.x * drawingArea->brushSize_CanvasPixel));
  MoveCursorInstantly(drawingArea->PixelSize / 2);
  drawingArea->SelectedColor = 0;
  ShowColor();
  SwitchColorWrapper->SetActive(!drawingArea->Colors.empty());
  LaunchCooldown.Start(true);
}

void BoboPaint::CloseIt() {
  // The area may be gone by now, as OnUpdate also closes for that reason; the screen and the menu
  // count must be restored either way.
  if (DrawingArea* area = CurrentDrawingArea.get()) {
    area->Save();
    area->hasBeenOpenedOnce = true;
    if (area->actionModule) area->actionModule->StartCooldown(1);
  }
  wrapperObject->SetActive(false);
  SetEnabled(false);
  --GameManager::OpenedMenu;
  // OnUpdate no longer runs to stop the loop, so it is stopped here.
  SetDrawingSound(false);
  LevelSpecific::S->Bobo->PlayerInput();
}

void BoboPaint::OnUpdate() {
  // Comes first, since everything below uses the area.
  if (!CurrentDrawingArea) return CloseIt();
  if (Time::now() == LaunchCooldown.startTime) return;  // The press that opened it is not for the brush.
  const DrawingInputs& inputs = GetInputForController(CurrentController);
  const InputPlayer& player = GameManager::players(0);
  if (player.GetButtonDown(inputs.SwitchColor)) SwitchColor();
  SteerCursor({player.GetAxis(inputs.MoveHorizontal), player.GetAxis(inputs.MoveVertical)});

  // Compares with the last painted place, not the last frame's, so a press after moving paints at
  // once, while holding still paints nothing and silences the loop. The limit is a squared length,
  // so it stands for 0.00001 pixels.
  const bool paints = SqrLength(cursorPosition - precPosition) >= 1e-10f && player.GetButton(inputs.Draw);
  SetDrawingSound(paints);
  if (paints) {
    DrawThere(precPosition = cursorPosition);
  } else if (player.GetButtonDown(inputs.Reset)) {
    EraseAll();
  } else if (LaunchCooldown.IsDone() && player.GetButtonDown(inputs.Confirm)) {
    CloseIt();
  }
}

// Moves the cursor in strides while the stick is out of its dead zone; one axis beyond axisMin is
// enough for both to count.
void BoboPaint::SteerCursor(Vec2 stick) {
  if (std::abs(stick.x) <= axisMin && std::abs(stick.y) <= axisMin) {
    // Lets the next push act at once.
    currentFrameDelay = 0;
    return;
  }
  // With a frameDelay of 2 the cursor moves in one frame out of three.
  if (currentFrameDelay-- > 0) return;
  currentFrameDelay = frameDelay;
  const auto stride = [&](float axis) {
    // The curve is read by the axis's size, and the axis itself supplies the sign. With an axis
    // and curve value of 1 and a brush of 10, the stride is 20 pixels.
    return Round(axis * axisSmoothing.Evaluate(std::abs(axis)) * CurrentDrawingArea->brushSize_CanvasPixel * 2);
  };
  const Vec2 target = cursorPosition + Vec2(stride(stick.x), stride(stick.y));
  MoveCursorInstantly(SmoothDamp(cursorPosition, target, CursorVelocity, SmoothTime, Time::delta()));
}

void BoboPaint::MoveCursorInstantly(Vec2 newPosition) {
  const Vec2 size = CurrentDrawingArea->PixelSize;
  // Keeps the cursor on the picture: on a width of 250, an x of 300 becomes 250 and shows at 500
  // on the canvas.
  cursorPosition = Rect{Vec2(0), size}.ClosestPoint(newPosition);
  const Vec2 share{InverseLerp(0, size.x, cursorPosition.x), InverseLerp(0, size.y, cursorPosition.y)};
  Cursor_Img->box().SetAnchoredPosition(share * canvasSize);
}

void BoboPaint::DrawThere(Vec2 position) {
  DrawingArea& area = *CurrentDrawingArea;
  // The cursor's y is flipped for the area: at a height of 200, a y of 50 is drawn at 150.
  area.DrawPixelSpace({position.x, area.PixelSize.y - position.y}, area.BrushIndex, area.brushSize_CanvasPixel,
                      area.Colors.at(area.SelectedColor));
}

void BoboPaint::SwitchColor() {
  DrawingArea& area = *CurrentDrawingArea;
  if (area.Colors.empty()) return;
  // Wraps round after the last: three colours go 0, 1, 2, 0.
  area.SelectedColor = (area.SelectedColor + 1) % static_cast<int>(area.Colors.size());
  ShowColor();
  GameManager::SoundSystem->PlayW_SFX(SFX_ColorChange);
}

void BoboPaint::ShowColor() {
  Cursor_Img->color = Icon_SwitchColor->color = CurrentDrawingArea->Colors.at(CurrentDrawingArea->SelectedColor);
}

void BoboPaint::EraseAll() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Erase);
  CurrentDrawingArea->ResetCanvas();
}

void BoboPaint::SetDrawingSound(bool drawing) {
  // Acts only on a change, so the loop is not started afresh in every frame of a stroke.
  if (std::exchange(wasDrawing, drawing) != drawing) drawing ? as_drawLoop->Play() : as_drawLoop->Stop();
}

const BoboPaint::DrawingInputs& BoboPaint::GetInputForController(ControllerType type) const {
  // Every type other than Joystick gets the keyboard's inputs.
  return type == ControllerType::Joystick ? JoystickInputs : KeyboardInputs;
}

void BoboPaint::SetInstructions(int PlayerID) {
  const PlayerManager::PlayerClass& player = PlayerManager::S->GetPlayer(PlayerID);
  const DrawingInputs& inputs = GetInputForController(player.CurrentControllerType());
  Key_Draw->sprite = player.GetInputSprite(inputs.Draw);
  Key_Erase->sprite = player.GetInputSprite(inputs.Reset);
  Key_SwitchColor->sprite = player.GetInputSprite(inputs.SwitchColor);
  Key_Back->sprite = player.GetInputSprite(inputs.Confirm);
}

void BoboPaint::OnControllerChanged(int PlayerID) {
  // Only the first player paints, and Launch catches up on changes made while closed.
  if (PlayerID != 0 || !isOpen()) return;
  CurrentController = PlayerManager::S->GetPlayer(0).CurrentControllerType();
  SetInstructions(0);
}
