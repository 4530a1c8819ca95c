#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/render_target.h"
#include "platform/window/game_window.h"

namespace platform {

// sdl: the game's window; null: draws nothing (headless runs and tests).
enum class RenderBackend { Sdl, Null };

std::optional<RenderBackend> renderBackendNamed(std::string_view name);

// The target frames go to. No target, with `error` set, when the window cannot open.
std::unique_ptr<RenderTarget> createRenderTarget(RenderBackend backend,
                                                 const WindowSettings& settings,
                                                 std::string* error);

}  // namespace platform
