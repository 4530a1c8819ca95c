#pragma once

#include <span>

#include "platform/math/vec.h"
#include "platform/render/color.h"
#include "platform/render/painter.h"

namespace platform {

// Filled and stroked shapes in painter pixels (origin top left), each sent to the painter
// as plain triangles. Curves get enough segments to look round at their size on screen.

// A convex polygon, its corners in order (either winding).
void fillConvex(Painter& painter, std::span<const Vec2> polygon, Color color);
void fillRect(Painter& painter, Rect rect, Color color);
// Corners rounded by `radius`, shrunk to fit when the box is too small for it.
void fillRoundedRect(Painter& painter, Rect rect, float radius, Color color);
void fillCircle(Painter& painter, Vec2 centre, float radius, Color color);
// `radii` along the ellipse's own axes, turned by `angle` radians (clockwise on screen).
void fillEllipse(Painter& painter, Vec2 centre, Vec2 radii, Color color, float angle = 0);
// The band between two radii.
void fillRing(Painter& painter, Vec2 centre, float inner_radius, float outer_radius, Color color);
// A circle outline `width` pixels wide, centred on the radius.
void strokeCircle(Painter& painter, Vec2 centre, float radius, float width, Color color);
// A thick line through the points with round joins and round caps; a single point is a dot.
void strokePolyline(Painter& painter, std::span<const Vec2> points, float width, Color color);

// How many straight pieces a full circle of this radius (pixels) is drawn with.
int circleSegments(float radius);

}  // namespace platform
