#include "platform/window/game_window.h"

#include <SDL.h>

#include <cstring>

#include "platform/log/log.h"
#include "platform/window/letterbox.h"

namespace platform {

namespace {

Uint8 byte(float v) {
    return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Drivers that run without showing anything: a window there would play unseen.
bool invisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowSettings& settings, std::string* error) {
    // A finger is its own touch and a mouse its own; neither should also pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto window = std::unique_ptr<GameWindow>(new GameWindow());
    window->settings_ = settings;
    if (invisibleDriver(SDL_GetCurrentVideoDriver())) {
        *error = std::string("no display available (video driver \"") +
                 SDL_GetCurrentVideoDriver() + "\" shows nothing)";
        return nullptr;
    }
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(settings.picture.x), static_cast<int>(settings.picture.y),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        *error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!window->renderer_) {
        log::info(std::string("no accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
        window->software_ = true;
    }
    if (!window->renderer_) {
        *error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->painter_ = std::make_unique<SdlPainter>(window->renderer_, kDefaultFontPath,
                                                    SDL_GetWindowPixelFormat(window->window_));
    return window;
}

GameWindow::~GameWindow() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Painter& GameWindow::beginFrame(Color clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Vec2 output{static_cast<float>(w), static_cast<float>(h)};
    Letterbox box = Letterbox::fit(output, settings_.picture);

    SDL_RenderSetClipRect(renderer_, nullptr);
    // The bars: a darker shade of the same mat.
    SDL_SetRenderDrawColor(renderer_, byte(clear.r * 0.35f), byte(clear.g * 0.35f),
                           byte(clear.b * 0.35f), 255);
    SDL_RenderClear(renderer_);
    painter_->setView(settings_.picture, box.scale, box.offset);
    Rect picture = painter_->outputRect();
    SDL_FRect area{picture.x, picture.y, picture.w, picture.h};
    SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderFillRectF(renderer_, &area);
    return *painter_;
}

void GameWindow::present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
