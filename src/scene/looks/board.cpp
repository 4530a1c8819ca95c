#include "scene/looks/board.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/painter_shapes.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

// The grid the levels are laid out on: 12 columns and 26 rows of 0.36, centre of the first
// cell top left.
constexpr float kCell = 0.36f;
constexpr int kColumns = 12, kRows = 26;
constexpr Vec3 kFirstCell{-1.98f, 0, 4.5f};
// The rounding of the mat's outer edge.
constexpr float kFrameRadius = 0.24f;
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// A sketch in world units on the object's board plane, whatever its scale.
Sketch worldSized(const platform::LookContext& ctx, Vec3& scale) {
    scale = ctx.object.transform().lossyScale();
    auto inv = [](float v) { return v != 0 ? 1 / v : 0.0f; };
    return Sketch(ctx, {inv(scale.x), 0, 0}, {0, 0, inv(scale.z)});
}

void drawBoard(const platform::LookContext& ctx) {
    Vec3 scale;
    Sketch s = worldSized(ctx, scale);
    Vec2 half{std::abs(scale.x) / 2, std::abs(scale.z) / 2};
    Color mat = ctx.color;
    s.roundedRect({0, 0}, half, kFrameRadius, shade(mat, 0.72f));
    s.roundedRect({0, 0}, {half.x - 0.05f, half.y - 0.05f}, 0.2f, tint(mat, 0.35f));
    s.roundedRect({0, 0}, {half.x - 0.08f, half.y - 0.08f}, 0.17f, mat);

    // Light bands on every other column and row make a soft plaid that shows the grid
    // without drawing each cell.
    Vec3 first = ctx.object.transform().inverseTransformPoint(kFirstCell);
    Vec2 origin{first.x * scale.x, first.z * scale.z};
    Vec2 inner{half.x - 0.1f, half.y - 0.1f};
    float top = std::min(inner.y, origin.y + kCell / 2);
    float bottom = std::max(-inner.y, origin.y - kCell * (kRows - 0.5f));
    float left = std::max(-inner.x, origin.x - kCell / 2);
    float right = std::min(inner.x, origin.x + kCell * (kColumns - 0.5f));
    const Color band{1, 1, 1, 0.13f};
    // Each band is clipped to the mat, wherever the board plane sits over the grid.
    auto band_between = [&](float x0, float x1, float z0, float z1) {
        x0 = std::max(x0, left), x1 = std::min(x1, right);
        z0 = std::max(z0, bottom), z1 = std::min(z1, top);
        if (x0 < x1 && z0 < z1)
            s.rect({(x0 + x1) / 2, (z0 + z1) / 2}, {(x1 - x0) / 2, (z1 - z0) / 2}, band);
    };
    for (int c = 1; c < kColumns; c += 2) {
        float x = origin.x + kCell * static_cast<float>(c);
        band_between(x - kCell / 2, x + kCell / 2, bottom, top);
    }
    for (int r = 1; r < kRows; r += 2) {
        float z = origin.y - kCell * static_cast<float>(r);
        band_between(left, right, z - kCell / 2, z + kCell / 2);
    }
}

// While a route is being drawn the surface over the board shows a faint veil, so the player
// sees that the finger is drawing.
void drawGround(const platform::LookContext& ctx) {
    Vec3 scale;
    Sketch s = worldSized(ctx, scale);
    s.roundedRect({0, 0}, {2.3f, 4.9f}, 0.24f, ctx.color);
}

// The outline of a rounded rectangle, corner arcs included, closed on its first point.
std::vector<Vec2> roundedOutline(Vec2 half, float radius) {
    constexpr int kArcSteps = 6;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> points;
    for (int c = 0; c < 4; ++c) {
        Vec2 sign = corners[c];
        Vec2 centre{sign.x * (half.x - radius), sign.y * (half.y - radius)};
        float from = kQuarter * static_cast<float>(c);
        for (int k = 0; k <= kArcSteps; ++k) {
            float a = from + kQuarter * static_cast<float>(k) / kArcSteps;
            points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    }
    points.push_back(points.front());
    return points;
}

// Drawn over everything on the board: whatever lies beyond the mat (a vehicle driving in,
// the far end of a route mark, a box pushed off) is hidden behind the frame and the clear
// surround, so nothing shows under the translucent screen buttons.
void drawBoardFrame(const platform::LookContext& ctx) {
    Vec3 scale;
    Sketch s = worldSized(ctx, scale);
    Vec2 half{std::abs(scale.x) / 2, std::abs(scale.z) / 2};
    const Color surround = platform::SceneRenderer::kClearColor;
    // The surround: the screen outside the mat's box, then the corners outside its rounding.
    Vec2 a = s.at({-half.x, half.y}), b = s.at({half.x, -half.y});
    Vec2 screen = ctx.screen_size;
    // Clamped to the screen: zoomed in, the mat reaches past it and leaves no strip there.
    Vec2 low{std::clamp(std::min(a.x, b.x), 0.0f, screen.x),
             std::clamp(std::min(a.y, b.y), 0.0f, screen.y)};
    Vec2 high{std::clamp(std::max(a.x, b.x), low.x, screen.x),
              std::clamp(std::max(a.y, b.y), low.y, screen.y)};
    auto& p = ctx.painter;
    auto strip = [&](float x, float y, float w, float h) {
        if (w > 0 && h > 0) platform::fillRect(p, {x, y, w, h}, surround);
    };
    strip(0, 0, screen.x, low.y);
    strip(0, high.y, screen.x, screen.y - high.y);
    strip(0, low.y, low.x, high.y - low.y);
    strip(high.x, low.y, screen.x - high.x, high.y - low.y);
    const std::vector<Vec2> edge = roundedOutline(half, kFrameRadius);
    for (size_t k = 0; k + 1 < edge.size(); ++k) {
        Vec2 corner{edge[k].x < 0 ? -half.x : half.x, edge[k].y < 0 ? -half.y : half.y};
        s.polygon({corner, edge[k], edge[k + 1]}, surround);
    }
    // The frame itself, as the mat draws it, now over whatever crosses it.
    Color mat = ctx.color;
    s.line(roundedOutline({half.x - 0.025f, half.y - 0.025f}, kFrameRadius - 0.025f), 0.05f,
           shade(mat, 0.72f));
    s.line(roundedOutline({half.x - 0.065f, half.y - 0.065f}, kFrameRadius - 0.065f), 0.03f,
           tint(mat, 0.35f));
}

}  // namespace

void addBoardLooks(platform::Looks& looks) {
    looks.add("board", drawBoard);
    looks.add("ground", drawGround);
    looks.add("board_frame", drawBoardFrame);
}

}  // namespace game::scene::looks
