// The drawing thread, which holds the GL context and runs the commands recorded for it.

#pragma once

#include <SDL_thread.h>

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Gpu.h"
#include "engine/render/GpuCommands.h"
#include "engine/render/HiddenCut.h"

namespace engine {

/// The thread that holds the context and makes every GL call. The game's thread records one list of commands while
/// this one runs the other, and hands its list over once this one is done.
class Gpu::Thread {
 public:
  Thread(Window& window, std::shared_ptr<GpuLeftovers> leftovers) : window_(window), leftovers_(std::move(leftovers)) {
    window_.UseContextHere(false);
    // SDL's own, so that SDL lets go of what it keeps for the thread, such as its current context, when it ends.
    const auto work = [](void* thread) {
      static_cast<Thread*>(thread)->Work();
      return 0;
    };
    worker_ = SDL_CreateThread(work, "drawing", this);
    if (!worker_) Fail("there is no thread to draw on: {}", SDL_GetError());
  }

  ~Thread() {
    Finish();
    // What only the commands held is left over now, and deleted before the thread ends.
    for (Commands& commands : lists_) commands.Clear();
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    handedOver_.notify_all();
    SDL_WaitThread(worker_, nullptr);
    window_.UseContextHere(true);
  }

  Commands& recording() { return lists_[recording_]; }

  /// Hands over what was recorded, once the thread has run the list before it.
  void Submit() {
    std::unique_lock lock(mutex_);
    handedOver_.wait(lock, [this] { return handed_ == nullptr; });
    handed_ = &lists_[recording_];
    recording_ = 1 - recording_;
    lock.unlock();
    handedOver_.notify_all();
    lists_[recording_].Clear();
  }

  /// Hands over what was recorded, and waits until it has run.
  void Finish() {
    Submit();
    std::unique_lock lock(mutex_);
    handedOver_.wait(lock, [this] { return handed_ == nullptr; });
  }

 private:
  void Work();
  void Run(const Commands& commands);
  void DeleteLeftovers();
  void Run(const gpu::StartContext& start);
  void Run(const gpu::Upload& upload);
  void Run(const gpu::LinkProgram& link);
  void Run(const gpu::SetTarget& set);
  void Run(const gpu::ClearTarget& clear);
  void Run(const gpu::DrawBatch& draw);
  void Run(const gpu::ReadPixels& read);
  void Run(const gpu::ShowPicture& show);
  void Run(const gpu::SwapWindow& swap);
  HiddenCut::Among AmongBatches(const gpu::DrawBatch& draw) const;
  void BindTarget(const Rect& scissor);
  void UseDepth(Painter::Depth depth);
  bool ShowUnresolved(const GpuTexture& picture, const Rect& area);

  Window& window_;
  const std::shared_ptr<GpuLeftovers> leftovers_;

  // The hand-over.
  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::array<Commands, 2> lists_;
  int recording_ = 0;
  const Commands* handed_ = nullptr;  ///< Until it has run.
  bool stopping_ = false;

  // The drawing thread's own.
  bool holdsContext_ = false;
  const Commands* running_ = nullptr;
  std::shared_ptr<GpuTexture> target_;
  Rect viewport_;
  std::optional<bool> showsUnresolved_;  ///< Known after the first try.
  HiddenCut hiddenCut_;                  ///< Opaque triangles are drawn without what nearer ones hide.
  GpuNames deleting_;

  SDL_Thread* worker_ = nullptr;
};

}  // namespace engine
