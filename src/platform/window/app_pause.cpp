/*
 * Sorts SDL events by type without keeping state, so a single departure may answer true more than
 * once.
 */
#include "platform/window/app_pause.h"

#include <SDL.h>

namespace platform {

std::optional<bool> pauseChangeOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return true;
        // SDL_APP_WILLENTERFOREGROUND falls to the default, so the return is reported only once
        // the app is in front.
        case SDL_APP_DIDENTERFOREGROUND:
            return false;
        case SDL_WINDOWEVENT:
            // `event.window` is meaningful only for this event type.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return false;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

}  // namespace platform
