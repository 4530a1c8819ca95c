/*
 * Turns strings into textures for the painter and measures them. Both glyphs() and measure() get
 * their font through font(), which has ready() load SDL_ttf and open a reference font the first
 * time, then keeps one open font per point size. A height in pixels becomes a point size by a
 * ratio taken from the reference font, and that point size is also the key of the texture cache.
 */
#include "platform/render/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "platform/file/shared_library.h"
#include "platform/log/log.h"
#include "platform/window/sdl_library.h"

namespace platform {

namespace {

// Strings drawn once (a countdown, a score) would otherwise pile up without end.
constexpr size_t kMaxCachedTextures = 512;
constexpr int kReferencePoints = 64;

}  // namespace

// SDL_ttf, FreeType and HarfBuzz load with the first text drawn or measured.
struct SdlText::Library {
    // Declared first because members are initialised in order and the entries below are looked up
    // in it.
    SharedLibrary library{"libSDL2_ttf-2.0.so.0", "the font library"};
    decltype(&TTF_Init) init = PLATFORM_ENTRY(library, TTF_Init);
    decltype(&TTF_Quit) quit = PLATFORM_ENTRY(library, TTF_Quit);
    decltype(&TTF_OpenFont) open_font = PLATFORM_ENTRY(library, TTF_OpenFont);
    decltype(&TTF_CloseFont) close_font = PLATFORM_ENTRY(library, TTF_CloseFont);
    decltype(&TTF_FontHeight) font_height = PLATFORM_ENTRY(library, TTF_FontHeight);
    decltype(&TTF_SizeUTF8) size_utf8 = PLATFORM_ENTRY(library, TTF_SizeUTF8);
    decltype(&TTF_RenderUTF8_Blended) render_utf8_blended =
        PLATFORM_ENTRY(library, TTF_RenderUTF8_Blended);
};

SdlText::SdlText(SDL_Renderer* renderer, std::string font_path)
    : renderer_(renderer), font_path_(std::move(font_path)) {}

// Fonts must be closed before SDL_ttf quits. If the library never opened, `ttf_` is null, but then
// there are no fonts and `ttf_started_` is false, so it is not used.
SdlText::~SdlText() {
    clearTextures();
    for (auto& [size, f] : fonts_) ttf_->close_font(f);
    if (ttf_started_) ttf_->quit();
}

void SdlText::clearTextures() {
    for (auto& [points, strings] : textures_)
        for (auto& [text, g] : strings) sdl().destroy_texture(g.texture);
    textures_.clear();
    cached_ = 0;
}

bool SdlText::ready() {
    if (tried_) return available_;
    // Set before anything can fail, so a failed attempt is neither repeated nor logged again.
    tried_ = true;
    static const Library loaded;
    if (!loaded.library.ok()) {
        log::warning("text is not drawn: " + loaded.library.error());
        return false;
    }
    ttf_ = &loaded;
    if (ttf_->init() != 0) {
        log::warning(std::string("text is not drawn: the font library did not start (") +
                     sdl().get_error() + ")");
        return false;
    }
    ttf_started_ = true;
    TTF_Font* reference = ttf_->open_font(font_path_.c_str(), kReferencePoints);
    if (!reference) {
        log::warning("text is not drawn: font not found at " + font_path_);
        return false;
    }
    // If the font is 75 pixels tall at 64 points, the ratio is 0.853, and a 30 pixel line asks for
    // 25.6, rounded to 26 points.
    points_per_pixel_ = static_cast<float>(kReferencePoints) /
                        static_cast<float>(std::max(1, ttf_->font_height(reference)));
    // Kept with the other fonts, so a request for this size reuses it and the destructor closes
    // it.
    fonts_[kReferencePoints] = reference;
    available_ = true;
    return true;
}

TTF_Font* SdlText::font(float line_height) {
    if (!ready()) return nullptr;
    int points = std::max(1, static_cast<int>(std::lround(line_height * points_per_pixel_)));
    auto it = fonts_.find(points);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = ttf_->open_font(font_path_.c_str(), points);
    if (!f) return nullptr;
    fonts_[points] = f;
    return f;
}

SdlText::Glyphs SdlText::glyphs(std::string_view text, float line_height) {
    if (text.empty()) return {};
    TTF_Font* f = font(line_height);
    if (!f) return {};
    // Must match the sum in font(), and must come after that call: the ratio is not known until
    // ready() has run.
    int points = std::max(1, static_cast<int>(std::lround(line_height * points_per_pixel_)));
    if (auto size = textures_.find(points); size != textures_.end())
        if (auto it = size->second.find(text); it != size->second.end()) return it->second;
    // Empties the whole cache, including textures returned earlier, so a caller must draw its
    // Glyphs before asking for another string.
    if (cached_ >= kMaxCachedTextures) clearTextures();

    std::string line(text);
    SDL_Surface* surface =
        ttf_->render_utf8_blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    Glyphs g;
    g.texture = sdl().create_texture_from_surface(renderer_, surface);
    g.width = surface->w;
    g.height = surface->h;
    sdl().free_surface(surface);
    // A failure is not cached, so the same string is tried again next time.
    if (!g.texture) return {};
    sdl().set_texture_blend_mode(g.texture, SDL_BLENDMODE_BLEND);
    textures_[points].emplace(std::move(line), g);
    ++cached_;
    return g;
}

// On false, `size` is left as it was, and the painter falls back to an estimate.
bool SdlText::measure(std::string_view text, float line_height, Vec2& size) {
    TTF_Font* f = font(line_height);
    if (!f) return false;
    int w = 0, h = 0;
    measured_.assign(text);
    if (ttf_->size_utf8(f, measured_.c_str(), &w, &h) != 0) return false;
    size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace platform
