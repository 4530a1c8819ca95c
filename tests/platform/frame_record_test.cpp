// A window that keeps its picture redraws only where a frame differs from the one before:
// the areas found must hold every changed pixel, and mending them must give the picture a
// full redraw would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/null_painter.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"
#include "platform/window/frame_record.h"

namespace platform {
namespace {

constexpr int kWidth = 120, kHeight = 200;
const Color kClear = Color::rgb(176, 196, 170);

// A small scene: a translucent panel, a disc that may move, a label and a clipped bar.
struct Frame {
    Vec2 disc{30, 40};
    Color panel{1, 1, 1, 0.4f};
    bool extra = false;
    Rect clip{0, 150, 120, 30};

    void draw(Painter& p) const {
        fillRoundedRect(p, {10, 10, 100, 120}, 12, panel);
        fillCircle(p, disc, 8, Color::rgb(220, 40, 40));
        p.drawText("Level 1", {60, 100}, 14, Color{0, 0, 0, 1}, TextAlign::Center);
        if (extra) fillRect(p, {90, 180, 10, 10}, Color{0, 0, 1, 1});
        p.pushClip(clip);
        fillRect(p, {0, 140, 120, 60}, Color{0.2f, 0.2f, 0.8f, 0.5f});
        p.popClip();
    }
};

// All four edges count as inside, so a point exactly on an area's border is held.
bool inside(Vec2 p, Rect r) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

TEST(FrameRecord, ChangedAreasHoldWhatMovedAndTheWholePictureWhenTheFrameChangesShape) {
    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
        std::vector<Vec2> in;  // points the areas must hold
        size_t areas;          // 0: nothing to redraw
        bool whole;
    };
    const Case cases[] = {
        {"nothing", [](Frame&) {}, {}, 0, false},
        {"the disc moved a little",
         [](Frame& f) {
             // With radius 8 the disc covered x 22 to 38 and now covers 26 to 42. The two overlap,
             // so one area is expected, and the point (42, 40) lies on the new right edge.
             f.disc = {34, 40};
         },
         {{30, 40}, {42, 40}},
         1,
         false},
        {"the disc moved far",
         [](Frame& f) {
             // The old and new places are far apart, so they stay two areas instead of one large
             // one that would also cover the unchanged space between them.
             f.disc = {90, 170};
         },
         {{30, 40}, {90, 170}},
         2,
         false},
        {"the panel's colour",
         [](Frame& f) { f.panel.a = 0.6f; },
         {{15, 15}, {105, 125}},
         1,
         false},
        {"one more shape", [](Frame& f) { f.extra = true; }, {}, 1, true},
        {"another clip", [](Frame& f) { f.clip.y = 140; }, {}, 1, true},
    };
    NullPainter measure(Vec2{kWidth, kHeight});
    for (const Case& c : cases) {
        // Both records start afresh for each case and differ only by what the case changes in b.
        FrameRecord before(measure), now(measure);
        Frame a, b;
        c.change(b);
        before.clear({kWidth, kHeight});
        a.draw(before);
        now.clear({kWidth, kHeight});
        b.draw(now);
        std::vector<Rect> areas = FrameRecord::changed(before, now);
        ASSERT_EQ(areas.size(), c.areas) << c.what;
        // An added shape or a different clip must give one area covering the whole picture, not
        // just the place that changed.
        if (c.whole) {
            EXPECT_EQ(areas[0].w, kWidth) << c.what;
            EXPECT_EQ(areas[0].h, kHeight) << c.what;
        }
        for (Vec2 p : c.in) {
            bool held = false;
            for (Rect r : areas) held = held || inside(p, r);
            EXPECT_TRUE(held) << c.what << ": (" << p.x << ", " << p.y << ") not redrawn";
        }
    }
}

std::vector<Pixel> pixels(OffscreenTarget& target) {
    std::vector<Pixel> out;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out.push_back(target.pixel(x, y));
    return out;
}

TEST(FrameRecord, MendingTheChangedAreasGivesThePictureOfAFullRedraw) {
    // One target is drawn in full once and then only mended; the other is redrawn from nothing at
    // each step and serves as the reference.
    OffscreenTarget mended(kWidth, kHeight), fresh(kWidth, kHeight);
    FrameRecord first(mended.painter()), second(mended.painter());
    FrameRecord* before = &first;
    FrameRecord* now = &second;
    const Rect whole{0, 0, kWidth, kHeight};
    Frame frame;
    before->clear({kWidth, kHeight});
    frame.draw(*before);
    before->replay(mended.beginFrame(kClear), whole);
    for (int step = 1; step <= 4; ++step) {
        frame.disc = {30.0f + 13.3f * static_cast<float>(step), 40.0f + 7.7f * step};
        // The opacity switches between 0.5 on odd steps and 0.4 on even ones, so the panel changes
        // at every step along with the disc.
        frame.panel.a = 0.4f + 0.1f * static_cast<float>(step % 2);
        now->clear({kWidth, kHeight});
        frame.draw(*now);
        Painter& p = mended.painter();
        for (Rect a : FrameRecord::changed(*before, *now)) {
            // Grows the area outwards to whole pixels, so that no partly covered edge pixel keeps
            // its old colour: a span from 35.3 to 51.3 becomes 35 to 52, 17 wide.
            Rect r{std::floor(a.x), std::floor(a.y), 0, 0};
            r.w = std::ceil(a.x + a.w) - r.x;
            r.h = std::ceil(a.y + a.h) - r.y;
            p.pushClip(r);
            // The old picture must be wiped first, because the panel and the bar are translucent
            // and would otherwise blend with their earlier selves.
            fillRect(p, r, kClear);
            p.popClip();
            // Replays the whole new frame within the area, so shapes that did not change but lie
            // there come back too.
            now->replay(p, r);
        }
        mended.present();
        now->replay(fresh.beginFrame(kClear), whole);
        fresh.present();
        ASSERT_EQ(pixels(mended), pixels(fresh)) << "step " << step;
        // The frame just drawn becomes the one to compare with, and the older record is cleared
        // and reused in the next step.
        std::swap(before, now);
    }
}

}  // namespace
}  // namespace platform
