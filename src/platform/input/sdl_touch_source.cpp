/*
 * Turns SDL events into the touches the engine reads, with the left mouse button acting as one
 * more finger. poll() drains the event queue through handle(), which feeds presses, moves and
 * releases to tracker_ in screen coordinates and gathers wheel turns, back requests, quit and
 * pause changes. Touches and wheel turns reach the engine's input only on frames with a physics
 * step due. The object is the engine's input source from construction until it is destroyed or
 * replaced.
 */
#include "platform/input/sdl_touch_source.h"

#include <optional>

#include "platform/loop/engine.h"
#include "platform/window/app_pause.h"
#include "platform/window/letterbox.h"
#include "platform/window/sdl_library.h"

namespace platform {

SdlTouchSource::SdlTouchSource(Engine& engine) : engine_(engine) {
    engine_.setInputSource(this);
}

SdlTouchSource::~SdlTouchSource() {
    // A source set since then stays in place.
    if (engine_.inputSource() == this) engine_.setInputSource(nullptr);
}

bool SdlTouchSource::takeBackRequest() {
    // Each call uses up one request, so two presses of the back key answer true twice.
    if (back_requests_ == 0) return false;
    --back_requests_;
    return true;
}

Vec2 SdlTouchSource::windowSize(unsigned window_id) const {
    SDL_Window* window = sdl().get_window_from_id(window_id);
    // When the id matches no window, the one under the mouse stands in; without a usable size from
    // either, the engine's screen size is taken.
    if (!window) window = sdl().get_mouse_focus();
    int w = 0, h = 0;
    if (window) sdl().get_window_size(window, &w, &h);
    if (w <= 0 || h <= 0) return engine_.screenSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlTouchSource::toScreen(unsigned window_id, Vec2 window_point) const {
    Vec2 screen = engine_.screenSize();
    return Letterbox::fit(windowSize(window_id), screen).toPicture(window_point, screen);
}

int SdlTouchSource::fingerFor(long long sdl_finger) {
    if (auto it = fingers_.find(sdl_finger); it != fingers_.end()) return it->second;
    auto taken = [&](int id) {
        for (const auto& [key, used] : fingers_)
            if (used == id) return true;
        return false;
    };
    // Takes the lowest free number above the mouse's. With two fingers down, lifting the first
    // frees its number for the next touch, while the second keeps its own.
    int id = kMouseFinger + 1;
    while (taken(id)) ++id;
    fingers_[sdl_finger] = id;
    return id;
}

void SdlTouchSource::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            // Repeats are ignored, so holding the key down asks to go back once.
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                ++back_requests_;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as mouse events under this id; taking them would count
            // the finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            {
                Vec2 at = toScreen(e.button.windowID, {static_cast<float>(e.button.x),
                                                       static_cast<float>(e.button.y)});
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    tracker_.press(kMouseFinger, at);
                else
                    tracker_.release(kMouseFinger, at);
            }
            break;
        case SDL_MOUSEMOTION:
            // Without the button held, motion is only hovering and makes no touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !tracker_.down(kMouseFinger)) break;
            tracker_.move(kMouseFinger,
                          toScreen(e.motion.windowID, {static_cast<float>(e.motion.x),
                                                       static_cast<float>(e.motion.y)}));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            sdl().get_mouse_state(&x, &y);
            wheel_at_ = toScreen(e.wheel.windowID, {static_cast<float>(x), static_cast<float>(y)});
            float notches = static_cast<float>(e.wheel.y);
            // A flipped wheel reports its turns with the sign reversed, so it is turned back.
            // Turns add up until the next step: 2 and then -1 leave 1, at the latest position.
            wheel_notches_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window.
            Vec2 size = windowSize(e.tfinger.windowID);
            // Scaled to window units first, so fingers and mouse share one mapping: 0.5 across a
            // window 800 wide is 400.
            Vec2 at = toScreen(e.tfinger.windowID, {e.tfinger.x * size.x, e.tfinger.y * size.y});
            int id = fingerFor(static_cast<long long>(e.tfinger.fingerId));
            if (e.type == SDL_FINGERDOWN) {
                tracker_.press(id, at);
            } else if (e.type == SDL_FINGERMOTION) {
                tracker_.move(id, at);
            } else {
                tracker_.release(id, at);
                // Frees the number for a later finger.
                fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            }
            break;
        }
        default:
            if (std::optional<bool> paused = pauseChangeOf(e); paused && *paused != paused_) {
                paused_ = *paused;
                engine_.setApplicationPaused(paused_);
                if (on_pause_change) on_pause_change(paused_);
            }
            break;
    }
}

void SdlTouchSource::poll() {
    SDL_Event event;
    while (sdl().poll_event(&event)) handle(event);
    // Between physics steps the touches stand still, so none is lost to a step-less frame.
    if (!engine_.fixedStepDue()) return;
    engine_.input().setTouches(tracker_.step());
    if (wheel_notches_ != 0) engine_.input().setWheel({wheel_at_, wheel_notches_});
    // Reached only on a step, so turns from step-less frames are kept for the next one.
    wheel_notches_ = 0;
}

}  // namespace platform
