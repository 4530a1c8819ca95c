#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/painter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Color;

namespace platform {

class SdlText;

inline constexpr const char* kDefaultFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A painter on an SDL renderer: triangles through SDL_RenderGeometry, text through SDL_ttf
// with one cached texture per string and size. The painter's picture of `size` pixels is
// placed on the renderer's output by a scale and an offset, so a window can letterbox it
// and text stays sharp on high-density screens. Without the font, one log line says so and
// no text is drawn. A kept layer is a texture of the picture's size on the output, made in
// `picture_format` so that copying it back changes no pixel; on a renderer that cannot
// draw into textures, layers are drawn straight through. Given the surface a software
// renderer draws into, translucent upright rectangles are blended into it here.
class SdlPainter final : public Painter {
  public:
    SdlPainter(SDL_Renderer* renderer, std::string font_path, std::uint32_t picture_format,
               SDL_Surface* surface = nullptr);
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;
    ~SdlPainter() override;

    // Where the picture lands on the output: output = picture * scale + offset.
    void setView(Vec2 size, float scale, Vec2 offset);
    // The picture's rectangle on the output, in output pixels.
    Rect outputRect() const;

    Vec2 size() const override { return size_; }
    void fillTriangles(std::span<const Vec2> vertices, Color color) override;
    void drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                  TextAlign align) override;
    Vec2 measureText(std::string_view text, float pixel_height) override;
    void pushClip(Rect clip) override;
    void popClip() override;
    bool drawLayer(std::uint64_t key) override;
    void beginLayer(std::uint64_t key, Color background) override;
    void endLayer() override;

  private:
    void applyClip();
    // The layer's size in output pixels for the current view.
    void layerSize(int& w, int& h) const;
    void showLayer();
    // Blends a translucent rectangle of whole output pixels straight into the surface, and
    // says whether it could.
    bool blendRect(const SDL_FRect& rect, SDL_Color color);

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's own software renderer
    Vec2 size_;
    float scale_ = 1;
    Vec2 offset_;
    std::vector<Rect> clips_;
    Rect clip_pixels_;  // the clip last given to the renderer, in whole output pixels
    // Kept between calls so that drawing allocates nothing once it has grown.
    std::vector<SDL_Vertex> vertices_;
    bool clipped_out_ = false;
    std::unique_ptr<SdlText> text_;
    std::uint32_t picture_format_;
    SDL_Surface* surface_;
    SDL_Texture* layer_ = nullptr;
    bool layer_kept_ = false;
    std::uint64_t layer_key_ = 0;
    float layer_scale_ = 0;
    bool drawing_layer_ = false;
    Vec2 view_offset_;  // the output offset while a layer is drawn
    std::vector<Rect> view_clips_;
};

}  // namespace platform
