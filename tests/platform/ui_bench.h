#pragma once

#include <string>
#include <vector>

#include "platform/input/script_touch_source.h"
#include "platform/loop/engine.h"
#include "platform/render/painter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace platform::testkit {

// Keeps every triangle's colour and bounding box, and every text, in drawing order.
class RecordingPainter final : public Painter {
  public:
    struct Fill {
        Color color;
        Rect bounds;
    };

    explicit RecordingPainter(Vec2 size) : size_(size) {}
    Vec2 size() const override { return size_; }
    void fillTriangles(std::span<const Vec2> vertices, Color color) override;
    void drawText(std::string_view text, Vec2 anchor, float pixel_height, Color,
                  TextAlign) override {
        texts.push_back({std::string(text), anchor, pixel_height});
    }
    Vec2 measureText(std::string_view text, float pixel_height) override {
        return {pixel_height * 0.5f * static_cast<float>(text.size()), pixel_height};
    }
    void pushClip(Rect clip) override { clips.push_back(clip); }
    void popClip() override {}

    struct DrawnText {
        std::string text;
        Vec2 anchor;
        float height;
    };
    std::vector<Fill> fills;
    std::vector<DrawnText> texts;
    std::vector<Rect> clips;

  private:
    Vec2 size_;
};

// A behaviour made after the UI system, reading touches the way the board does: it keeps
// the phases of every touch the screens did not claim.
struct BoardProbe : Behaviour {
    std::vector<TouchPhase> seen;
    void fixedUpdate() override {
        const Input& input = engine().input();
        if (input.touchCount() > 0 && !input.isClaimed(input.getTouch(0).finger_id))
            seen.push_back(input.getTouch(0).phase);
    }
};

// An engine with a scripted finger, the UI system, one canvas and a board probe.
struct UiBench {
    explicit UiBench(Vec2 screen = Canvas::kReferenceSize);

    // A widget of `size` centred `at` (canvas pixels, y up) from the canvas's bottom left.
    GameObject& widget(const char* name, Vec2 at, Vec2 size, Transform* parent = nullptr);
    Button& button(const char* name, Vec2 at, Vec2 size, int& clicks);
    // A vertical scroll view of `size` centred `at`, its content box of `content_size` hung
    // from the view's top. Returns the content.
    GameObject& scrollView(Vec2 at, Vec2 size, Vec2 content_size);
    // The finger at a canvas point for one physics step each, in order.
    void finger(std::vector<std::pair<Vec2, TouchPhase>> steps);
    // A canvas point as a touch position on this screen (origin bottom left).
    Vec2 touchAt(Vec2 canvas_point) const;

    Engine engine;
    ScriptTouchSource touches{engine};
    UiSystem* ui = nullptr;
    GameObject* canvas = nullptr;
    BoardProbe* board = nullptr;
};

}  // namespace platform::testkit
