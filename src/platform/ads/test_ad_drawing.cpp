// How the test advertisements look: plain cards that say what they are, drawn over the
// whole picture with the render layer.
#include <cmath>
#include <string>

#include "platform/ads/test_ad_layout.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ads/test_ad_objects.h"
#include "platform/render/painter_shapes.h"

namespace platform {

namespace {

constexpr Color kBackdrop = Color::rgb(28, 36, 62);
constexpr Color kCard = Color::rgb(246, 247, 251);
constexpr Color kInk = Color::rgb(34, 38, 52);
constexpr Color kMuted = Color::rgb(104, 112, 132);
constexpr Color kBadge = Color::rgb(252, 196, 52);
constexpr Color kAccent = Color::rgb(52, 122, 246);
constexpr Color kWhite = Color::rgb(255, 255, 255);

// Draws in picture pixels and converts at the last moment. On a 1080 x 1920 target the scale is 2,
// so a 40 x 24 badge covers 80 x 48 target pixels. Lengths such as radii and text heights need
// layout.scaled, or they would keep their size while the positions grow.
struct AdPainter {
    Painter& painter;
    TestAdLayout layout;

    void rect(Rect r, Color c) const { fillRect(painter, layout.toTarget(r), c); }
    void rounded(Rect r, float radius, Color c) const {
        fillRoundedRect(painter, layout.toTarget(r), layout.scaled(radius), c);
    }
    // `top` is the upper edge of the text, not its middle, so callers centre a line by subtracting
    // about half its height.
    void text(std::string_view s, Vec2 top, float height, Color c,
              TextAlign align = TextAlign::Center) const {
        painter.drawText(s, layout.toTarget(top), layout.scaled(height), c, align);
    }
    // The small "Ad" mark every advertisement carries in its corner.
    void badge(Vec2 top_left) const {
        rounded({top_left.x, top_left.y, 40, 24}, 6, kBadge);
        text("Ad", {top_left.x + 20, top_left.y + 3}, 18, kInk);
    }

    void view(const TestAdView& view, Rect r) const {
        bool banner = view.format() == AdFormat::Banner;
        rect(r, banner ? Color::rgb(214, 218, 228) : kAccent);
        // Leaves a 2 pixel border of the first fill visible around the card.
        Rect inner{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
        rect(inner, kCard);
        badge({inner.x + 8, inner.y + 8});
        std::string size =
            std::to_string(view.size().width) + " x " + std::to_string(view.size().height);
        if (banner) {
            // A 540 x 84 banner at y 876 has its inner card from 878 to 958 and its middle at 918,
            // so the 26 pixel title starts at 904. The title's x offset of 62 clears the badge,
            // which ends at 48.
            float middle = inner.y + inner.h / 2;
            text("Test ad", {inner.x + 62, middle - 14}, 26, kInk, TextAlign::Left);
            text("Banner " + size, {inner.x + inner.w - 14, middle - 10}, 18, kMuted,
                 TextAlign::Right);
            return;
        }
        float cx = inner.x + inner.w / 2;
        text("Test ad", {cx, inner.y + 72}, 40, kInk);
        text(adFormatTitle(view.format()), {cx, inner.y + 128}, 22, kMuted);
        text(size, {cx, inner.y + 160}, 20, kMuted);
    }

    void closeButton() const {
        Rect b = TestAdLayout::kCloseButton;
        Vec2 c{b.x + b.w / 2, b.y + b.h / 2};
        fillCircle(painter, layout.toTarget(c), layout.scaled(b.w / 2), Color::rgb(20, 22, 30));
        float arm = 11;
        // The cross is two separate strokes, since one polyline through all four points would also
        // join their ends. Around the centre (494, 46) each arm reaches 11 pixels, well inside the
        // radius of 28.
        Vec2 a[] = {layout.toTarget(Vec2{c.x - arm, c.y - arm}),
                    layout.toTarget(Vec2{c.x + arm, c.y + arm})};
        Vec2 d[] = {layout.toTarget(Vec2{c.x + arm, c.y - arm}),
                    layout.toTarget(Vec2{c.x - arm, c.y + arm})};
        strokePolyline(painter, a, layout.scaled(5), kWhite);
        strokePolyline(painter, d, layout.scaled(5), kWhite);
    }

    void countdown(double remaining) const {
        Rect b = TestAdLayout::kCloseButton;
        // This centre is already in target pixels for the circle calls, while text() converts for
        // itself and so gets picture coordinates below.
        Vec2 c = layout.toTarget(Vec2{b.x + b.w / 2, b.y + b.h / 2});
        fillCircle(painter, c, layout.scaled(b.w / 2), Color::rgb(20, 22, 30, 0.7f));
        strokeCircle(painter, c, layout.scaled(b.w / 2 - 4), layout.scaled(4), kWhite);
        // Rounding up shows 5 for 4.2 seconds and 1 for 0.3, so 0 does not appear while time
        // remains.
        std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining)));
        text(seconds, {b.x + b.w / 2, b.y + b.h / 2 - 14}, 28, kWhite);
    }

    void fullScreen(AdFormat format, double remaining, bool ended) const {
        // Uses the painter's full size without the layout, so the margins outside the fitted
        // picture are covered too.
        fillRect(painter, {0, 0, painter.size().x, painter.size().y}, kBackdrop);
        badge({18, 34});
        Rect card{40, 250, 460, 420};
        rounded(card, 28, kCard);
        // The card runs from 40 to 500, which puts its centre at 270, the middle of the 540 pixel
        // picture.
        float cx = card.x + card.w / 2;
        rounded({cx - 60, card.y + 40, 120, 120}, 30, kAccent);
        text("AD", {cx, card.y + 72}, 52, kWhite);
        text("Test ad", {cx, card.y + 190}, 56, kInk);
        text(adFormatTitle(format), {cx, card.y + 262}, 30, kMuted);
        std::string note = "This is a test advertisement.";
        if (isRewarded(format))
            note = ended ? "Reward granted." : "Watch to the end for your reward.";
        text(note, {cx, card.y + 320}, 22, kMuted);
        // App-open ads offer the continue button instead, and return before any countdown or close
        // button is drawn.
        if (format == AdFormat::AppOpen) {
            Rect b = TestAdLayout::kContinueButton;
            rounded(b, b.h / 2, kWhite);
            text("Continue to app", {b.x + b.w / 2, b.y + b.h / 2 - 15}, 30, kInk);
            return;
        }
        // The countdown and the close button share one spot, so the cross replaces the number once
        // the ad has ended.
        if (ended)
            closeButton();
        else
            countdown(remaining);
    }
};

}  // namespace

void TestAdNetwork::draw(Painter& painter) const {
    // The layout is rebuilt from the painter's size on each draw, so it follows a resized target.
    AdPainter ads{painter, TestAdLayout(painter.size())};
    for (const auto& [view, rect] : placedViews()) ads.view(*view, rect);
    // Drawn after the views so that the full-screen ad covers them; showing_ is empty when there
    // is none.
    if (showing_) ads.fullScreen(showing_->ad->format(), showingRemaining(), showing_->ended);
}

}  // namespace platform
