#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

class ActionModule;

namespace Bobolulu::Drawing {

/// A canvas to paint on. Its picture is kept in the save under its object's name, so areas of one name share it.
class DrawingArea : public engine::Component {
 public:
  /// A player wants to paint on that area. The paint overlay listens.
  static inline engine::Signal<DrawingArea*> onLaunched;
  static void Describe(engine::Type<DrawingArea>& type);

  void Initialise();
  void Launch() { onLaunched.Raise(this); }
  /// False without a stored picture, or with a damaged one.
  bool Load();
  /// Into the data store, which reaches the disk with the next save.
  void Save() const;
  /// Also forgets the stored picture.
  void Clear();
  void ResetCanvas();
  /// Ignores alpha.
  bool IsEmpty() const;
  /// Stamps a brush around a position that counts pixels from the top left.
  void DrawPixelSpace(engine::Vec2 position, int brushIndex, int pixelHeight, engine::Color colour);
  /// The same with a position from (0, 0), top left, to (1, 1).
  void DrawNormalisedSpace(engine::Vec2 position, int brushIndex, int pixelHeight, engine::Color colour);
  void DrawDebug();

  engine::Vec2i PixelSize{150, 150};
  engine::AssetPtr<engine::Texture> EmptyTexture;
  engine::Ref<engine::Renderer> canvasRenderer;
  std::vector<engine::AssetPtr<engine::Texture>> Brushes;  ///< White, to be tinted.
  int BrushIndex = 0;
  engine::Ref<ActionModule> actionModule;
  int brushSize_CanvasPixel = 4;
  std::vector<engine::Color> Colors{engine::Color::black};
  float CompareThreshold = 0.05f;  ///< The squared distance from the blank colour that still counts as blank.
  engine::Vec2 DebugPosition{128, 128};

  engine::AssetPtr<engine::Texture> Texture;
  engine::AssetPtr<engine::Material> Material;  ///< The renderer's own, which shows the canvas.
  int SelectedColor = 0;
  bool hasBeenOpenedOnce = false;

 private:
  void OnStart() override;
  void Cover(const engine::Texture& picture);
};

}  // namespace Bobolulu::Drawing
