#pragma once

#include <functional>
#include <map>

#include "platform/input/touch_tracker.h"
#include "platform/loop/systems.h"
#include "platform/math/vec.h"

union SDL_Event;

namespace platform {

class Engine;

// The window's input: the left mouse button is finger 0, each real finger a touch of its
// own (ids from 1), positions on the game screen (origin bottom left) through the
// window's letterbox. Touches change only on frames that run a physics step, where touch
// handling reads them. Escape (or a phone's back key) raises a back request; closing the
// window asks to quit. Losing focus or being minimised pauses the engine's app until the
// window has the player back. The mouse wheel scrolls what is under the pointer. Attaches itself as
// the engine's input source and detaches when destroyed.
class SdlTouchSource final : public InputSystem {
  public:
    static constexpr int kMouseFinger = 0;

    explicit SdlTouchSource(Engine& engine);
    SdlTouchSource(const SdlTouchSource&) = delete;
    SdlTouchSource& operator=(const SdlTouchSource&) = delete;
    ~SdlTouchSource() override;

    void poll() override;

    bool quitRequested() const { return quit_; }
    // True once for each back press since the last call.
    bool takeBackRequest();
    // Hears the window's own pauses (not those of advertisements covering the game).
    std::function<void(bool)> on_pause_change;

  private:
    void handle(const SDL_Event& event);
    // The window's size in its own coordinates (the game screen when it has none).
    Vec2 windowSize(unsigned window_id) const;
    // A point in window coordinates of `window_id` on the game screen.
    Vec2 toScreen(unsigned window_id, Vec2 window_point) const;
    int fingerFor(long long sdl_finger);

    Engine& engine_;
    TouchTracker tracker_;
    std::map<long long, int> fingers_;  // SDL finger id -> touch id
    bool quit_ = false;
    int back_requests_ = 0;
    bool paused_ = false;
    Vec2 wheel_at_;
    float wheel_notches_ = 0;
};

}  // namespace platform
