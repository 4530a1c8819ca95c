/*
 * Paints the icon back to front out of simple filled shapes: sky tile, grass, route, house, then
 * car. The order matters because each shape covers what was painted before it. Positions and sizes
 * are written in grid units and multiplied by one scale s, which drawAppIcon() derives from the
 * target and hands to the helpers.
 */
#include "scene/app_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/painter_shapes.h"

namespace game::scene {

namespace {

using platform::Color;
using platform::Rect;
using platform::Vec2;

// Everything below is on a 256-unit square, scaled to the target.
constexpr float kGrid = 256;
constexpr Color kSky = Color::rgb(120, 200, 245);
constexpr Color kGrass = Color::rgb(110, 200, 95);
constexpr Color kGrassShade = Color::rgb(85, 170, 75);
constexpr Color kRoute = Color::rgb(255, 255, 255);
constexpr Color kRouteEdge = Color::rgb(60, 120, 70, 0.35f);
constexpr Color kWall = Color::rgb(255, 236, 200);
constexpr Color kRoof = Color::rgb(235, 85, 70);
constexpr Color kDoor = Color::rgb(150, 95, 60);
constexpr Color kBody = Color::rgb(255, 190, 40);
constexpr Color kBodyShade = Color::rgb(225, 150, 25);
constexpr Color kGlass = Color::rgb(190, 235, 255);
constexpr Color kTyre = Color::rgb(45, 45, 55);
constexpr Color kHub = Color::rgb(210, 210, 220);
constexpr Color kShadow = Color::rgb(0, 0, 0, 0.18f);

// The route from the car to the door: a smooth S, as a finger would draw it.
std::vector<Vec2> routePoints(float s) {
    // Control points of a cubic Bezier curve: it starts at the first and ends at the last, while
    // the middle two only pull it into the S.
    const std::array<Vec2, 4> c = {Vec2{70, 200}, Vec2{150, 215}, Vec2{90, 130}, Vec2{176, 120}};
    std::vector<Vec2> points;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps, u = 1 - t;
        // The four weights add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, which
        // puts the point at about (120.8, 169.4).
        const Vec2 p = c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) +
                       c[3] * (t * t * t);
        points.push_back(p * s);
    }
    return points;
}

void drawHouse(platform::Painter& painter, float s) {
    platform::fillEllipse(painter, Vec2{186, 124} * s, Vec2{46, 8} * s, kShadow);
    platform::fillRect(painter, Rect{152 * s, 78 * s, 68 * s, 46 * s}, kWall);
    // The eaves reach 10 units past the wall on both sides, and the roof's base at 82 overlaps the
    // wall's top at 78, so no gap shows between them.
    const std::array<Vec2, 3> roof = {Vec2{142, 82} * s, Vec2{186, 40} * s, Vec2{230, 82} * s};
    platform::fillConvex(painter, roof, kRoof);
    platform::fillRoundedRect(painter, Rect{174 * s, 96 * s, 22 * s, 28 * s}, 5 * s, kDoor);
    platform::fillRoundedRect(painter, Rect{202 * s, 90 * s, 12 * s, 12 * s}, 2 * s, kGlass);
}

void drawCar(platform::Painter& painter, float s) {
    platform::fillEllipse(painter, Vec2{68, 222} * s, Vec2{48, 9} * s, kShadow);
    platform::fillRoundedRect(painter, Rect{40 * s, 160 * s, 50 * s, 34 * s}, 12 * s, kBodyShade);
    // Painted after the cabin, whose foot reaches 194, so the body from 184 down hides the cabin's
    // lower rounded corners.
    platform::fillRoundedRect(painter, Rect{22 * s, 184 * s, 92 * s, 30 * s}, 12 * s, kBody);
    platform::fillRoundedRect(painter, Rect{47 * s, 167 * s, 17 * s, 17 * s}, 4 * s, kGlass);
    platform::fillRoundedRect(painter, Rect{68 * s, 167 * s, 16 * s, 17 * s}, 4 * s, kGlass);
    for (float x : {44.0f, 94.0f}) {
        platform::fillCircle(painter, Vec2{x, 214} * s, 13 * s, kTyre);
        platform::fillCircle(painter, Vec2{x, 214} * s, 5 * s, kHub);
    }
}

}  // namespace

void drawAppIcon(platform::Painter& painter) {
    const Vec2 size = painter.size();
    // The shorter side sets the scale, so the art fits a target that is not square: 512 by 600
    // gives s = 2 and a 512 tile at the origin.
    const float s = std::min(size.x, size.y) / kGrid;
    const Rect tile{0, 0, kGrid * s, kGrid * s};
    platform::fillRoundedRect(painter, tile, 48 * s, kSky);
    // The grass keeps the tile's rounded foot: a rounded box clipped to the lower part.
    painter.pushClip(Rect{0, 110 * s, tile.w, tile.h});
    platform::fillRoundedRect(painter, tile, 48 * s, kGrass);
    // The clip starts at 110, so left in place it would cut off the roof, whose tip is at 40.
    painter.popClip();
    platform::fillEllipse(painter, Vec2{60, 132} * s, Vec2{70, 16} * s, kGrassShade);

    const std::vector<Vec2> route = routePoints(s);
    platform::strokePolyline(painter, route, 17 * s, kRouteEdge);
    // Dashes, as the drawn line looks before the car sets off.
    for (size_t i = 0; i + 2 < route.size(); i += 6) {
        // Two segments are drawn and four skipped: points 0-2, 6-8 and so on up to 42-44 of the
        // 49, which makes eight dashes.
        const std::array<Vec2, 3> dash = {route[i], route[i + 1], route[i + 2]};
        platform::strokePolyline(painter, dash, 9 * s, kRoute);
    }
    // House and car come after the route so that the door and the car's body cover its two ends.
    drawHouse(painter, s);
    drawCar(painter, s);
}

}  // namespace game::scene
