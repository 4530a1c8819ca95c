#include "platform/render/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/sdl_text.h"
#include "platform/window/sdl_library.h"

namespace platform {

namespace {

// Values outside 0 to 1 are clamped before the conversion, and the rest are rounded: 0.5 becomes
// 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Two triangles in the order fillRect sends them, making an upright rectangle.
bool uprightRect(const std::vector<SDL_Vertex>& v, SDL_FRect& rect) {
    if (v.size() != 6) return false;
    const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
    const bool same = v[3].position.x == a.x && v[3].position.y == a.y && v[4].position.x == c.x &&
                      v[4].position.y == c.y;
    if (!same || a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x || c.x <= a.x || c.y <= a.y)
        return false;
    rect = {a.x, a.y, c.x - a.x, c.y - a.y};
    return true;
}

Rect intersect(Rect a, Rect b) {
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string font_path, std::uint32_t picture_format,
                       SDL_Surface* surface)
    : renderer_(renderer),
      text_(std::make_unique<SdlText>(renderer, std::move(font_path))),
      picture_format_(picture_format),
      surface_(surface) {
    sdl().set_render_draw_blend_mode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = sdl().get_renderer_info(renderer_, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
}

SdlPainter::~SdlPainter() {
    if (layer_) sdl().destroy_texture(layer_);
}

void SdlPainter::setView(Vec2 size, float scale, Vec2 offset) {
    size_ = size;
    // A scale of zero or less falls back to 1, because measureText divides by it.
    scale_ = scale > 0 ? scale : 1;
    offset_ = offset;
    clips_.clear();
    applyClip();
}

Rect SdlPainter::outputRect() const {
    return {offset_.x, offset_.y, size_.x * scale_, size_.y * scale_};
}

void SdlPainter::applyClip() {
    // The picture's own rectangle is always a clip, so nothing spills into letterbox bars.
    Rect area = outputRect();
    for (Rect c : clips_)
        area = intersect(
            area, {c.x * scale_ + offset_.x, c.y * scale_ + offset_.y, c.w * scale_, c.h * scale_});
    SDL_Rect pixels{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)), 0,
                    0};
    pixels.w = static_cast<int>(std::ceil(area.x + area.w)) - pixels.x;
    pixels.h = static_cast<int>(std::ceil(area.y + area.h)) - pixels.y;
    clipped_out_ = area.w <= 0 || area.h <= 0;
    if (clipped_out_) return;
    sdl().render_set_clip_rect(renderer_, &pixels);
    clip_pixels_ = {static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                    static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
}

void SdlPainter::pushClip(Rect clip) {
    clips_.push_back(clip);
    applyClip();
}

void SdlPainter::popClip() {
    // A pop without a push leaves the list empty, and the picture's own rectangle still applies.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlPainter::layerSize(int& w, int& h) const {
    w = static_cast<int>(std::lround(size_.x * scale_));
    h = static_cast<int>(std::lround(size_.y * scale_));
}

bool SdlPainter::drawLayer(std::uint64_t key) {
    int w = 0, h = 0, kept_w = 0, kept_h = 0;
    layerSize(w, h);
    if (!layer_kept_ || drawing_layer_ || key != layer_key_ || scale_ != layer_scale_ ||
        sdl().query_texture(layer_, nullptr, nullptr, &kept_w, &kept_h) != 0 || kept_w != w ||
        kept_h != h)
        return false;
    showLayer();
    return true;
}

void SdlPainter::beginLayer(std::uint64_t key, Color background) {
    if (drawing_layer_) return;
    layer_kept_ = false;
    SDL_RendererInfo info;
    if (sdl().get_renderer_info(renderer_, &info) != 0 ||
        !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return;
    int w = 0, h = 0, kept_w = 0, kept_h = 0;
    layerSize(w, h);
    if (w <= 0 || h <= 0) return;
    if (layer_ && (sdl().query_texture(layer_, nullptr, nullptr, &kept_w, &kept_h) != 0 ||
                   kept_w != w || kept_h != h)) {
        sdl().destroy_texture(layer_);
        layer_ = nullptr;
    }
    if (!layer_)
        layer_ = sdl().create_texture(renderer_, picture_format_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!layer_ || sdl().set_render_target(renderer_, layer_) != 0) return;
    drawing_layer_ = true;
    layer_key_ = key;
    layer_scale_ = scale_;
    // Drawn at the texture's origin, with none of the picture's clips.
    view_offset_ = offset_;
    offset_ = {};
    view_clips_.swap(clips_);
    clips_.clear();
    sdl().render_set_clip_rect(renderer_, nullptr);
    sdl().set_render_draw_blend_mode(renderer_, SDL_BLENDMODE_NONE);
    sdl().set_render_draw_color(renderer_, channel(background.r), channel(background.g),
                                channel(background.b), channel(background.a));
    sdl().render_clear(renderer_);
    applyClip();
}

void SdlPainter::endLayer() {
    if (!drawing_layer_) return;
    drawing_layer_ = false;
    sdl().set_render_target(renderer_, nullptr);
    offset_ = view_offset_;
    clips_.swap(view_clips_);
    view_clips_.clear();
    applyClip();
    layer_kept_ = true;
    showLayer();
}

void SdlPainter::showLayer() {
    int w = 0, h = 0;
    layerSize(w, h);
    SDL_Rect dest{static_cast<int>(std::lround(offset_.x)),
                  static_cast<int>(std::lround(offset_.y)), w, h};
    // The layer replaces everything under it, background included.
    sdl().set_texture_blend_mode(layer_, SDL_BLENDMODE_NONE);
    sdl().render_copy(renderer_, layer_, nullptr, &dest);
}

void SdlPainter::fillTriangles(std::span<const Vec2> vertices, Color color) {
    size_t count = vertices.size() / 3 * 3;
    if (count == 0 || clipped_out_ || color.a <= 0) return;
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    // Opaque shapes need no blending; the software renderer writes them several times faster.
    sdl().set_render_draw_blend_mode(renderer_,
                                     c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    vertices_.resize(count);
    for (size_t i = 0; i < count; ++i)
        vertices_[i] = {
            {vertices[i].x * scale_ + offset_.x, vertices[i].y * scale_ + offset_.y}, c, {0, 0}};
    // SDL's software renderer draws such a pair as one rectangle, blended whatever its colour;
    // an opaque one written straight covers the same pixels several times faster, and a
    // translucent one blended here gives the same pixels faster than SDL's generic blend.
    if (SDL_FRect rect; software_ && uprightRect(vertices_, rect)) {
        if (c.a == 255) {
            sdl().set_render_draw_color(renderer_, c.r, c.g, c.b, c.a);
            sdl().render_fill_rect_f(renderer_, &rect);
            return;
        }
        if (blendRect(rect, c)) return;
    }
    sdl().render_geometry(renderer_, nullptr, vertices_.data(), static_cast<int>(count), nullptr,
                          0);
}

bool SdlPainter::blendRect(const SDL_FRect& rect, SDL_Color color) {
    // Only whole pixels, so that no question of how SDL rounds an edge arises; and only
    // into a surface of four 8-bit channels, which SDL blends one generic pixel at a time.
    if (!surface_ || drawing_layer_ || rect.x != std::floor(rect.x) ||
        rect.y != std::floor(rect.y) || rect.w != std::floor(rect.w) ||
        rect.h != std::floor(rect.h))
        return false;
    const SDL_PixelFormat& f = *surface_->format;
    if (f.BytesPerPixel != 4 || f.Rloss || f.Gloss || f.Bloss || f.Aloss || !f.Amask ||
        (f.Rshift | f.Gshift | f.Bshift | f.Ashift) % 8 != 0)
        return false;
    const Rect area =
        intersect(intersect({rect.x, rect.y, rect.w, rect.h}, clip_pixels_),
                  {0, 0, static_cast<float>(surface_->w), static_cast<float>(surface_->h)});
    // Everything queued before lands first.
    sdl().render_flush(renderer_);
    if (area.w <= 0 || area.h <= 0) return true;
    // SDL's own blend, a channel at a time: the colour premultiplied by its alpha, over the
    // pixel scaled by what the alpha leaves; one table per channel holds every answer, and
    // as each channel fills a byte of the pixel, it is looked up by the byte.
    auto mul = [](unsigned a, unsigned b) { return a * b / 255; };
    const unsigned inva = 255u - color.a;
    const unsigned add[4] = {mul(color.r, color.a), mul(color.g, color.a), mul(color.b, color.a),
                             color.a};
    const Uint32 shift[4] = {f.Rshift, f.Gshift, f.Bshift, f.Ashift};
    Uint8 table[4][256];
    for (int k = 0; k < 4; ++k) {
        const int byte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift[k] / 8 : 3 - shift[k] / 8;
        for (unsigned v = 0; v < 256; ++v)
            table[byte][v] = static_cast<Uint8>(mul(inva, v) + add[k]);
    }
    if (SDL_MUSTLOCK(surface_)) sdl().lock_surface(surface_);
    const int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
    const int w = static_cast<int>(area.w), h = static_cast<int>(area.h);
    for (int y = y0; y < y0 + h; ++y) {
        Uint8* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x0 * 4;
        for (Uint8* end = p + w * 4; p < end; p += 4) {
            p[0] = table[0][p[0]];
            p[1] = table[1][p[1]];
            p[2] = table[2][p[2]];
            p[3] = table[3][p[3]];
        }
    }
    if (SDL_MUSTLOCK(surface_)) sdl().unlock_surface(surface_);
    return true;
}

void SdlPainter::drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                          TextAlign align) {
    if (clipped_out_ || pixel_height <= 0 || color.a <= 0) return;
    SdlText::Glyphs g = text_->glyphs(text, pixel_height * scale_);
    if (!g.texture) return;
    float x = anchor.x * scale_ + offset_.x;
    float w = static_cast<float>(g.width);
    if (align == TextAlign::Center) x -= w * 0.5f;
    if (align == TextAlign::Right) x -= w;
    SDL_FRect dest{x, anchor.y * scale_ + offset_.y, w, static_cast<float>(g.height)};
    sdl().set_texture_color_mod(g.texture, channel(color.r), channel(color.g), channel(color.b));
    sdl().set_texture_alpha_mod(g.texture, channel(color.a));
    sdl().render_copy_f(renderer_, g.texture, nullptr, &dest);
}

// Measures at the scale drawText uses, then divides back to picture units. Without a font, ten
// bytes of text at height 20 count as 110 wide.
Vec2 SdlPainter::measureText(std::string_view text, float pixel_height) {
    Vec2 size;
    if (!text_->measure(text, pixel_height * scale_, size))
        // No font: a rough width keeps layouts sensible.
        return {static_cast<float>(text.size()) * pixel_height * 0.55f, pixel_height};
    return size * (1.0f / scale_);
}

}  // namespace platform
