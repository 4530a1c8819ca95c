#include "platform/render/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace platform {

OffscreenTarget::OffscreenTarget(int width, int height, std::string font_path)
    : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("an offscreen picture needs a positive size");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make an offscreen picture: ") +
                                 SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
    painter_ = std::make_unique<SdlPainter>(renderer_, std::move(font_path));
    painter_->setView({static_cast<float>(width), static_cast<float>(height)}, 1, {});
}

OffscreenTarget::~OffscreenTarget() {
    // The painter's cached text textures belong to the renderer and go first.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Painter& OffscreenTarget::beginFrame(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    auto byte = [](float v) {
        return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
    SDL_RenderClear(renderer_);
    painter_->setView({static_cast<float>(width_), static_cast<float>(height_)}, 1, {});
    return *painter_;
}

void OffscreenTarget::present() {
    flush();
}

void OffscreenTarget::flush() {
    SDL_RenderFlush(renderer_);
}

Pixel OffscreenTarget::pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    flush();
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Pixel p;
    std::memcpy(&p, row + x * 4, 4);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return p;
}

bool OffscreenTarget::savePng(const std::string& path, std::string* error) {
    flush();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
