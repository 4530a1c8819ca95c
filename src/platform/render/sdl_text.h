#pragma once

// Internal to the SDL backend: included by its sources only, never by game code.

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/math/vec.h"

namespace platform {

// Text rendered by SDL_ttf into white textures, cached per string and font size and tinted
// when drawn. The font opens on first use; when it cannot, one log line says so and every
// call after draws nothing.
class SdlText {
  public:
    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SdlText(SDL_Renderer* renderer, std::string font_path);
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;
    ~SdlText();

    // The text as a texture whose line box is about `line_height` output pixels tall; null
    // texture without a font or for empty text.
    Glyphs glyphs(std::string_view text, float line_height);
    // The size in output pixels; false without a font.
    bool measure(std::string_view text, float line_height, Vec2& size);

  private:
    struct Library;

    TTF_Font* font(float line_height);
    bool ready();
    void clearTextures();

    SDL_Renderer* renderer_;
    std::string font_path_;
    const Library* ttf_ = nullptr;  // set once the library opened
    bool ttf_started_ = false;
    bool tried_ = false;
    bool available_ = false;
    float points_per_pixel_ = 1;  // font size that gives one pixel of line height
    std::map<int, TTF_Font*> fonts_;
    // By font size, then by string: looking a string up makes no copy of it.
    std::map<int, std::map<std::string, Glyphs, std::less<>>> textures_;
    size_t cached_ = 0;
    std::string measured_;  // the text being measured, ended as SDL_ttf needs
};

}  // namespace platform
