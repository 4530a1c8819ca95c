/*
 * Maps a backend name to its value and builds the matching render target.
 */
#include "platform/render/render_backend.h"

#include "platform/render/null_painter.h"

namespace platform {

std::optional<RenderBackend> renderBackendNamed(std::string_view name) {
    if (name == "sdl") return RenderBackend::Sdl;
    if (name == "null") return RenderBackend::Null;
    // Names match exactly, so "SDL" or an empty name gives no backend rather than a default.
    return std::nullopt;
}

std::unique_ptr<RenderTarget> createRenderTarget(RenderBackend backend,
                                                 const WindowSettings& settings,
                                                 std::string* error) {
    // This branch leaves `error` untouched.
    if (backend == RenderBackend::Null) return std::make_unique<NullRenderTarget>(settings.picture);
    return GameWindow::open(settings, error);
}

}  // namespace platform
