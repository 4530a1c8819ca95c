#pragma once

#include <string_view>

#include "scene/looks/sketch.h"

namespace game::scene::looks {

// The shape that pairs a car with its finish and start marker without relying on colour:
// 0 circle, 1 triangle, 2 square, 3 diamond, on a light badge so it reads on any colour.
void drawPairMark(const Sketch& sketch, int car, Vec2 centre, float size, Color color);

// The number after the last "_" of a tag, name or texture ("finish_2" gives 2), or -1.
int trailingIndex(std::string_view text);

// Car k's own colour, the colour of its route line.
Color carColor(int car);

}  // namespace game::scene::looks
