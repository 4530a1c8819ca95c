#pragma once

#include <optional>

union SDL_Event;

namespace platform {

// Whether a window or app event takes the player away (true) or brings them back (false):
// losing focus or being minimised counts as leaving, as does a phone sending the app to
// the background. Other events say nothing.
std::optional<bool> pauseChangeOf(const SDL_Event& event);

}  // namespace platform
