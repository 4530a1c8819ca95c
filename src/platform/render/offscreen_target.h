#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/render_target.h"
#include "platform/render/sdl_painter.h"

struct SDL_Surface;

namespace platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

// A picture in memory drawn by SDL's software renderer: needs no display, so tools and
// tests can render frames and save them as PNG files.
class OffscreenTarget final : public RenderTarget {
  public:
    // Throws std::runtime_error when SDL cannot make a picture of that size.
    OffscreenTarget(int width, int height, std::string font_path = kDefaultFontPath);
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Painter& painter() { return *painter_; }

    Painter& beginFrame(Color clear) override;
    void present() override;

    // The colour at a pixel (origin top left); transparent black outside the picture.
    Pixel pixel(int x, int y);
    // False, with `error` set, when the file cannot be written.
    bool savePng(const std::string& path, std::string* error);

  private:
    void flush();

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace platform
