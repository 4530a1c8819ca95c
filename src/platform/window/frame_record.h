#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/painter.h"

namespace platform {

// A frame kept as the list of what was drawn, so that a window whose picture stays on screen
// between frames redraws only where this frame differs from the last. Text is measured by
// the painter the frame is meant for. Kept layers are recorded with their content, and a
// replay shows the painter's kept picture where it still holds.
class FrameRecord final : public Painter {
  public:
    explicit FrameRecord(Painter& measure) : measure_(measure) {}

    void clear(Vec2 size);

    Vec2 size() const override { return size_; }
    void fillTriangles(std::span<const Vec2> vertices, Color color) override;
    void drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                  TextAlign align) override;
    Vec2 measureText(std::string_view text, float pixel_height) override {
        return measure_.measureText(text, pixel_height);
    }
    void pushClip(Rect clip) override;
    void popClip() override;
    // The record keeps no pictures: a layer's content is always recorded.
    bool drawLayer(std::uint64_t) override { return false; }
    void beginLayer(std::uint64_t key, Color background) override;
    void endLayer() override;

    // Draws what was recorded onto `painter`: within `area`, only what reaches into it.
    void replay(Painter& painter, Rect area) const;
    // Where `now` differs from `before`, in picture pixels, as a few rectangles apart from
    // each other: none when they are the same, the whole picture when they differ in what
    // was drawn rather than where or in what colour.
    static std::vector<Rect> changed(const FrameRecord& before, const FrameRecord& now);

  private:
    enum class Kind { Fill, Text, Clip, Unclip, BeginLayer, EndLayer };
    struct Command {
        Kind kind = Kind::Fill;
        Color color{};
        size_t first = 0, count = 0;  // vertices, or characters of the text
        Vec2 anchor;
        float height = 0;
        TextAlign align = TextAlign::Left;
        Rect rect;  // a clip's own rectangle
        std::uint64_t key = 0;
        Rect bounds;  // the pixels it may touch, within its clips
        std::uint64_t hash = 0;
    };

    static Command command(Kind kind, Color color);
    void add(Command command);

    Painter& measure_;
    Vec2 size_;
    std::vector<Command> commands_;
    std::vector<Vec2> vertices_;
    std::string characters_;
    std::vector<Rect> clips_;  // the clip in force after each push, while recording
};

}  // namespace platform
