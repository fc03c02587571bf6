#include "engine/platform/Window.h"

#include <SDL.h>
#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

#if __has_feature(address_sanitizer)
// Once the graphics driver is unloaded, the leak checker would take all that its globals hold for lost.
extern "C" int dlclose(void*) { return 0; }
// SDL asks D-Bus for a connection wherever it is installed, and never shuts it down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

constexpr Vec2i smallestSize{320, 180};
/// Large enough for a task switcher; the window system scales it down for a title bar.
constexpr Vec2i iconSize{128, 128};
constexpr std::array<Vec2i, 5> commonSizes{{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
/// Eight draw a 1280x720 picture well within a frame. More draw it sooner than anybody sees, but contend for the
/// shared caches, so that a frame costs more processor time in all. docs/testing.md has the figures.
constexpr int softwareRasteriserThreads = 8;

/// The cores that this process may run on, or 0 if that can't be told.
int UsableCores() {
  cpu_set_t usable;
  CPU_ZERO(&usable);
  if (sched_getaffinity(0, sizeof(usable), &usable) == 0) return CPU_COUNT(&usable);
  return static_cast<int>(std::thread::hardware_concurrency());
}

Vec2i DesktopSize(SDL_Window* window) {
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop);
  return {desktop.w, desktop.h};
}

}  // namespace

ENGINE_SYSTEM(Window);

void Window::LimitSoftwareRasteriserThreads() {
  const int cores = UsableCores();
  // Left to the rasteriser's own count, as is a player's own setting.
  if (cores > 0) setenv("LP_NUM_THREADS", std::to_string(std::min(cores, softwareRasteriserThreads)).c_str(), 0);
}

Window::Window() {
  const Engine::Display display = Engine::current().options().display;
  if (display != Engine::Display::None) Open(display == Engine::Display::Window);
}

Window::~Window() {
  if (window_) Close();
}

void Window::Open(bool visible) {
  visible_ = visible;
  if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display: {}", SDL_GetError());
  // With no display, SDL falls back on drivers that show nothing, and the game would play unseen for ever.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (visible && (driver == "offscreen" || driver == "dummy")) {
    Close();
    Fail("there is no display to show the game on: SDL found only its '{}' video driver", driver);
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Pictures are drawn into textures, each with its own depth, and only their colours are copied to the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  window_ = SDL_CreateWindow(
      Engine::current().options().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.x, size_.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string reason = SDL_GetError();
    Close();
    Fail("OpenGL ES 3.0 is not available: {}", reason);
  }
  SDL_SetWindowMinimumSize(window_, smallestSize.x, smallestSize.y);
  if (!visible) return;
  // A panel, a dock or a small screen would hide part of a window centred on the whole display.
  Place(size_);
  if (!Engine::current().options().icon.empty()) ShowIcon(Engine::current().options().icon);
}

void Window::ShowIcon(const std::string& meshName) {
  Texture picture;
  picture.Rasterize(*LoadAsset<Mesh>(meshName), iconSize);
  // A texture keeps its bottom row first, and a window system wants the top one.
  std::vector<Texture::Pixel> rows(picture.pixels().begin(), picture.pixels().end());
  const std::ptrdiff_t width = iconSize.x;
  for (std::ptrdiff_t y = 0; y < iconSize.y / 2; ++y) {
    std::swap_ranges(rows.begin() + y * width, rows.begin() + (y + 1) * width, rows.end() - (y + 1) * width);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), iconSize.x, iconSize.y, 32, iconSize.x * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return Log::Warning("The window's icon can't be made: {}", SDL_GetError());
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Window::size() const { return visible_ && !fullScreen_ ? surfaceSize() : size_; }

bool Window::isSeen() const {
  return !window_ || !visible_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

float Window::aspect() const { return static_cast<float>(size().x) / static_cast<float>(size().y); }

Vec2i Window::surfaceSize() const {
  Vec2i size = size_;
  if (visible_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return glm::max(size, Vec2i(1));
}

Vec2i Window::pointSize() const {
  Vec2i size = size_;
  if (visible_) SDL_GetWindowSize(window_, &size.x, &size.y);
  return glm::max(size, Vec2i(1));
}

Rect Window::PictureArea() const {
  const Vec2 surface = surfaceSize(), picture = size();
  return Rect::Around(surface * 0.5f, picture * std::min(surface.x / picture.x, surface.y / picture.y));
}

Vec2 Window::PointerToPixels(Vec2 position) const {
  const Rect area = PictureArea();
  const Vec2 surface = surfaceSize(), onSurface = position * surface / Vec2(pointSize());
  return (Vec2(onSurface.x, surface.y - onSurface.y) - area.min) / area.size() * Vec2(size());
}

bool Window::SetMode(Vec2i size, bool fullScreen) {
  const Vec2i largest = glm::max(Resolutions().back(), defaultSize);
  if (size != glm::clamp(size, smallestSize, largest)) return false;
  if (visible_) {
    // Full screen keeps the desktop's mode, and scales the picture up to it. With no window manager to make the window
    // cover the display, it would keep its size and show only part of the picture.
    if (fullScreen) CoverDisplay();
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (!fullScreen) Place(size);
  }
  size_ = size;
  fullScreen_ = fullScreen;
  return true;
}

Window::Placement Window::PlaceInside(Placement area, Vec2i size, Vec2i frameBefore, Vec2i frameAfter) {
  const Vec2 room = glm::max(area.size - frameBefore - frameAfter, smallestSize);
  const float scale = std::min({1.f, room.x / static_cast<float>(size.x), room.y / static_cast<float>(size.y)});
  const Vec2i fitted = glm::max(Vec2i(glm::round(Vec2(size) * scale)), smallestSize);
  return {area.corner + (area.size - fitted - frameBefore - frameAfter) / 2 + frameBefore, fitted};
}

void Window::Place(Vec2i size) {
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
  Vec2i before{0}, after{0};
  // Only a window manager draws a frame, and tells its size once the window is shown.
  if (SDL_GetWindowBordersSize(window_, &before.y, &before.x, &after.y, &after.x) != 0) before = after = Vec2i(0);
  placedInFrame_ = before != Vec2i(0) || after != Vec2i(0);
  const Placement area{{usable.x, usable.y}, {usable.w, usable.h}}, placed = PlaceInside(area, size, before, after);
  Vec2i corner;
  SDL_GetWindowPosition(window_, &corner.x, &corner.y);
  // A window that the player moved stays where it is, as long as it is whole.
  const bool whole = glm::all(glm::greaterThanEqual(corner - before, area.corner)) &&
                     glm::all(glm::lessThanEqual(corner + placed.size + after, area.corner + area.size));
  if (pointSize() == placed.size && whole) return;
  // Grown from its top left corner, a window would run off the desktop.
  SDL_SetWindowSize(window_, placed.size.x, placed.size.y);
  SDL_SetWindowPosition(window_, placed.corner.x, placed.corner.y);
}

void Window::CoverDisplay() {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
}

void Window::BeginFrame() {
  // A frame that came after the window was placed may push it off the usable area.
  if (!visible_ || fullScreen_ || placedInFrame_) return;
  Vec2i before{0}, after{0};
  SDL_GetWindowBordersSize(window_, &before.y, &before.x, &after.y, &after.x);
  if (before != Vec2i(0) || after != Vec2i(0)) Place(size_);
}

std::vector<Vec2i> Window::Resolutions() const {
  std::vector<Vec2i> sizes(commonSizes.begin(), commonSizes.end());
  if (!visible_) return sizes;
  const Vec2i desktop = glm::max(DesktopSize(window_), smallestSize);
  std::erase_if(sizes, [&](Vec2i size) { return size == desktop || size.x > desktop.x || size.y > desktop.y; });
  sizes.push_back(desktop);
  return sizes;
}

bool Window::UseContextHere(bool use) { return SDL_GL_MakeCurrent(window_, use ? context_ : nullptr) == 0; }

void Window::Swap(bool verticalSync) {
  if (!visible_) return;
  // The interval belongs to the context, and so is set where the context is current.
  if (std::exchange(swapsInSync_, verticalSync) != verticalSync) SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
