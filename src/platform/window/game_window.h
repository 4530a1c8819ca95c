#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/render/render_target.h"
#include "platform/render/sdl_painter.h"
#include "platform/window/frame_record.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowSettings {
    std::string title = "Toy Trails";
    // The game's picture in pixels; the window opens at this size.
    Vec2 picture{540, 960};
};

// The game's window: resizable, high-density aware, with the portrait picture letterboxed
// inside whatever shape it is given. Draws through an accelerated renderer, or SDL's
// software one where no accelerated one exists or the accelerated one is itself a software
// rasterizer. SDL's software renderer keeps the picture in the window between frames, and
// there a frame redraws only where it differs from the one before.
class GameWindow final : public RenderTarget {
  public:
    // No window, with `error` set, when there is no display to open one on.
    static std::unique_ptr<GameWindow> open(const WindowSettings& settings, std::string* error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() override;

    Painter& beginFrame(Color clear) override;
    void present() override;

    bool softwareRendering() const { return software_; }

  private:
    GameWindow() = default;
    static int watchEvents(void* window, SDL_Event* event);

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<FrameRecord> frame_, last_;
    bool has_last_ = false;
    Vec2 last_output_;
    Color clear_;
    // Set when the window's picture was lost or reshaped (exposed, resized).
    std::atomic<bool> redraw_all_{true};
};

}  // namespace platform
