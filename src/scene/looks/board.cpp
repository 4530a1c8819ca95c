#include "scene/looks/board.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

// The grid the levels are laid out on: 12 columns and 26 rows of 0.36, centre of the first
// cell top left.
constexpr float kCell = 0.36f;
constexpr int kColumns = 12, kRows = 26;
constexpr Vec3 kFirstCell{-1.98f, 0, 4.5f};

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
    s.roundedRect({0, 0}, half, 0.24f, shade(mat, 0.72f));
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

}  // namespace

void addBoardLooks(platform::Looks& looks) {
    looks.add("board", drawBoard);
    looks.add("ground", drawGround);
}

}  // namespace game::scene::looks
