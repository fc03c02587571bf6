#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/System.h"

struct SDL_Window;

namespace engine {

/// The game's window and its GL context. With no real window it keeps the same settings for an imagined one.
class Window : public System {
 public:
  static constexpr Vec2i defaultSize{1280, 720};

  static Window& Get() { return System::Get<Window>(); }
  Window();
  ~Window() override;

  /// Tells a software rasteriser how many threads to draw on. It reads that from the environment, which is only safe
  /// to change before anything else runs on another thread.
  static void LimitSoftwareRasteriserThreads();

  /// In pixels.
  Vec2i size() const;
  float aspect() const;
  bool fullScreen() const { return fullScreen_; }
  /// False if the display refuses, in which case nothing changes.
  bool SetMode(Vec2i size, bool fullScreen);
  /// The sizes that the display offers, smallest first.
  std::vector<Vec2i> Resolutions() const;
  /// Turns a pointer event's position, in the window's points from the top left, into pixels of the picture from the
  /// bottom left.
  Vec2 PointerToPixels(Vec2 position) const;
  /// The window in the units of pointer events. On a dense display a point covers several pixels.
  Vec2i pointSize() const;

  bool verticalSync() const { return verticalSync_; }
  /// Takes effect at the next swap.
  void SetVerticalSync(bool on) { verticalSync_ = on; }

  bool hasContext() const { return context_ != nullptr; }
  /// False while a real window is hidden or minimised, when nobody could see a picture; true with no real window.
  bool isSeen() const;
  /// A window's top left corner and size, in points.
  struct Placement {
    Vec2i corner, size;
    friend bool operator==(const Placement&, const Placement&) = default;
  };
  /// Centres a window of `size` in a display's usable `area`. One that can't fit there with the window system's frame,
  /// `frameBefore` above and left of it and `frameAfter` below and right, is shrunk to fit, keeping its shape.
  static Placement PlaceInside(Placement area, Vec2i size, Vec2i frameBefore, Vec2i frameAfter);

  /// The pixels of the real window, over which a picture of `size` is fitted.
  Vec2i surfaceSize() const;
  /// The part of the surface that the picture covers.
  Rect PictureArea() const;

  // For the thread that draws, which holds the context. They read nothing that changes while the window is open.
  /// Makes the context current on the calling thread, or on none. False if that fails.
  bool UseContextHere(bool use);
  /// Shows what was drawn into the window.
  void Swap(bool verticalSync);

  void BeginFrame() override;

  int antialiasing = 4;     ///< Samples a pixel; 0 and 1 are none.
  int targetFrameRate = 0;  ///< Pictures a second at most; 0 or less leaves it to the display.

 private:
  void Open(bool visible);
  void ShowIcon(const std::string& meshName);
  void Close();
  /// In windowed mode, inside the usable part of its display.
  void Place(Vec2i size);
  /// In windowed mode, as a window manager would for full screen.
  void CoverDisplay();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool visible_ = false;
  Vec2i size_ = defaultSize;
  bool fullScreen_ = false;
  bool verticalSync_ = true;
  bool placedInFrame_ = false;       ///< Placed knowing the size of the window system's frame.
  std::optional<bool> swapsInSync_;  ///< As the display was last told, by the thread that draws.
};

}  // namespace engine
