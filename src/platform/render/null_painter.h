#pragma once

#include <vector>

#include "platform/render/painter.h"
#include "platform/render/render_target.h"

namespace platform {

// Draws nothing and counts what it was asked to draw: the backend of headless runs, and a
// probe for tests.
class NullPainter final : public Painter {
  public:
    explicit NullPainter(Vec2 size = {540, 960}) : size_(size) {}

    Vec2 size() const override { return size_; }
    void fillTriangles(std::span<const Vec2> vertices, Color color) override;
    void drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                  TextAlign align) override;
    // A rough width (text has no font here) so layouts still make room for it.
    Vec2 measureText(std::string_view text, float pixel_height) override;
    void pushClip(Rect clip) override { clips_.push_back(clip); }
    void popClip() override {
        if (!clips_.empty()) clips_.pop_back();
    }

    size_t triangles() const { return triangles_; }
    size_t texts() const { return texts_; }
    size_t clipDepth() const { return clips_.size(); }
    void reset() { triangles_ = texts_ = 0; }

  private:
    Vec2 size_;
    size_t triangles_ = 0;
    size_t texts_ = 0;
    std::vector<Rect> clips_;
};

class NullRenderTarget final : public RenderTarget {
  public:
    explicit NullRenderTarget(Vec2 size = {540, 960}) : painter_(size) {}

    Painter& beginFrame(Color) override {
        painter_.reset();
        return painter_;
    }
    void present() override { ++frames_; }

    const NullPainter& painter() const { return painter_; }
    size_t frames() const { return frames_; }

  private:
    NullPainter painter_;
    size_t frames_ = 0;
};

}  // namespace platform
