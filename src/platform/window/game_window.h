#pragma once

#include <memory>
#include <string>

#include "platform/render/render_target.h"
#include "platform/render/sdl_painter.h"

struct SDL_Window;

namespace platform {

struct WindowSettings {
    std::string title = "Toy Trails";
    // The game's picture in pixels; the window opens at this size.
    Vec2 picture{540, 960};
};

// The game's window: resizable, high-density aware, with the portrait picture letterboxed
// inside whatever shape it is given. Draws through an accelerated renderer, or SDL's
// software one where no accelerated one exists.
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

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace platform
